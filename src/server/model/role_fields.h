/*
 * Lists the stored fields once, so that other code can generate a statement for each by passing a
 * macro as `FIELD`. `RoleFields` declares its members this way, its JSON functions write and read
 * them under the key, and the role record sends the shown ones. `FIELD(int, level, "level", 1)`
 * thus becomes `int level = 1;` in one place and `json["level"] = fields.level;` in another. Keys
 * must be unique over both lists, and renaming one makes stored roles fall back to the initial
 * value. A member is named differently where its key can't be a C++ name, as with "double" or
 * "7daycount".
 */
#pragma once

// The stored fields of a role, each as FIELD(type, member, key, initial value). A new field needs
// only its line here: roles stored before it read the initial value.

/// Fields that the role record carries as they are, under their key.
#define VAXO_SHOWN_ROLE_FIELDS(FIELD)                                            \
  /* Who the role is. */                                                         \
  FIELD(std::string, name, "name", {})                                           \
  FIELD(std::string, sid, "sid", {})                                             \
  FIELD(int, roleImageId, "roleImageId", 901)                                    \
  FIELD(std::int64_t, create_date, "create_date", 0)                             \
  FIELD(int, level, "level", 1)                                                  \
  FIELD(std::int64_t, exp, "exp", 0)                                             \
  FIELD(int, reincarnation, "reincarnation", 0)                                  \
  /* Free and spent talent points, and the element: one of the four holds 10. */ \
  FIELD(int, skillpoints, "skillpoints", 0)                                      \
  FIELD(int, basevit, "basevit", 0)                                              \
  FIELD(int, basestr, "basestr", 0)                                              \
  FIELD(int, basesta, "basesta", 0)                                              \
  FIELD(int, basespd, "basespd", 0)                                              \
  FIELD(int, npoe, "npoe", 0)                                                    \
  FIELD(int, npoo, "npoo", 0)                                                    \
  FIELD(int, npof, "npof", 0)                                                    \
  FIELD(int, npow, "npow", 0)                                                    \
  FIELD(int, attrreset, "attrreset", 0)                                          \
  FIELD(int, npreset, "npreset", 0)                                              \
  /* Currencies and bags. */                                                     \
  FIELD(std::int64_t, dcoin, "dcoin", 0)                                         \
  FIELD(std::int64_t, scoin, "scoin", 0)                                         \
  FIELD(std::int64_t, smelt, "smelt", 0)                                         \
  FIELD(std::int64_t, honor, "honor", 0)                                         \
  FIELD(std::int64_t, lukval, "lukval", 0)                                       \
  FIELD(int, gequipluk, "gequipluk", 0)                                          \
  FIELD(int, bagslots, "bagslots", 20)                                           \
  FIELD(int, petslots, "petslots", 10)                                           \
  FIELD(std::string, expiredItem, "expiredItem", {})                             \
  /* Map, hunt, arena and the hundred-opponent challenge. */                     \
  FIELD(int, map, "map", 1001)                                                   \
  FIELD(int, winrate, "winrate", 80)                                             \
  FIELD(std::int64_t, lasthunt, "lasthunt", 0)                                   \
  FIELD(int, huntinterval, "huntinterval", 600)                                  \
  FIELD(int, bossgift, "bossgift", 30)                                           \
  FIELD(int, rank, "rank", 0)                                                    \
  FIELD(std::int64_t, guardtime, "guardtime", 0)                                 \
  FIELD(int, dayfloor, "dayfloor", 0)                                            \
  FIELD(int, weekfloor, "weekfloor", 0)                                          \
  FIELD(int, vengift, "vengift", 0)                                              \
  /* Rebirth. */                                                                 \
  FIELD(int, reinmark, "reinmark", 0)                                            \
  FIELD(int, reinmark1, "reinmark1", 0)                                          \
  FIELD(int, reinmark2, "reinmark2", 0)                                          \
  FIELD(int, reinmark3, "reinmark3", 0)                                          \
  FIELD(int, reinmark4, "reinmark4", 0)                                          \
  FIELD(std::int64_t, buygouy, "buygouy", 0)                                     \
  /* VIP and cards. */                                                           \
  FIELD(int, vip, "vip", 0)                                                      \
  FIELD(int, recharge, "recharge", 0)                                            \
  FIELD(int, firstcharge, "firstcharge", 0)                                      \
  FIELD(int, firstgift, "firstgift", 0)                                          \
  FIELD(std::int64_t, firstcard, "firstcard", 0)                                 \
  FIELD(std::int64_t, cardexpire, "cardexpire", 0)                               \
  FIELD(int, cardreward, "cardreward", 0)                                        \
  FIELD(int, vipreward, "vipreward", 0)                                          \
  FIELD(int, vipgift, "vipgift", 15)                                             \
  FIELD(int, viplucky, "viplucky", 0)                                            \
  FIELD(int, chargeexp, "chargeexp", 0)                                          \
  FIELD(int, doubleCharge, "double", 0)                                          \
  /* Allowances and gifts; daily.cpp renews most of them. */                     \
  FIELD(int, fastfight, "fastfight", 0)                                          \
  FIELD(int, dffmark, "dffmark", 0)                                              \
  FIELD(int, drfmark, "drfmark", 0)                                              \
  FIELD(int, dgtmark, "dgtmark", 0)                                              \
  FIELD(int, drsmark, "drsmark", 0)                                              \
  FIELD(int, laba, "laba", 0)                                                    \
  FIELD(int, daygift, "daygift", 0)                                              \
  FIELD(int, weekgift, "weekgift", 0)                                            \
  FIELD(int, timegift, "timegift", 0)                                            \
  FIELD(int, lukrou, "lukrou", 0)                                                \
  FIELD(int, signtime, "signtime", 0)                                            \
  FIELD(int, cansign, "cansign", 0)                                              \
  FIELD(int, richsign, "richsign", 0)                                            \
  FIELD(int, sevenDayCount, "7daycount", 0)                                      \
  FIELD(int, sevenDayReward, "7dayreward", 0)                                    \
  FIELD(int, dt1t, "dt1t", 0)                                                    \
  FIELD(int, dt1s, "dt1s", 0)                                                    \
  FIELD(int, dt1c, "dt1c", 0)                                                    \
  FIELD(int, dt2t, "dt2t", 0)                                                    \
  FIELD(int, dt2s, "dt2s", 0)                                                    \
  FIELD(int, dt2c, "dt2c", 0)                                                    \
  FIELD(int, fsmark, "fsmark", 0)                                                \
  FIELD(int, fsused, "fsused", 0)                                                \
  FIELD(int, nrlvtask, "nrlvtask", 15)                                           \
  /* Events. */                                                                  \
  FIELD(std::string, activity, "activity", {})                                   \
  FIELD(std::int64_t, startlucky, "startlucky", 0)                               \
  FIELD(std::int64_t, endlucky, "endlucky", 0)                                   \
  FIELD(std::int64_t, startreward, "startreward", 0)                             \
  FIELD(std::int64_t, rechargereward, "rechargereward", 0)                       \
  FIELD(std::int64_t, pvpreward, "pvpreward", 0)                                 \
  FIELD(std::int64_t, towereward, "towereward", 0)                               \
  FIELD(std::int64_t, revelshop, "revelshop", 0)                                 \
  FIELD(std::int64_t, dcoincast, "dcoincast", 0)                                 \
  FIELD(int, welfareTaken, "15daystart", 0)                                      \
  FIELD(int, startrecharge1, "startrecharge1", 0)                                \
  FIELD(int, startrecharge2, "startrecharge2", 0)                                \
  FIELD(int, startpvpf, "startpvpf", 0)                                          \
  FIELD(int, startowerf, "startowerf", 0)                                        \
  FIELD(int, startpvp1, "startpvp1", 0)                                          \
  FIELD(int, startpvp2, "startpvp2", 0)                                          \
  FIELD(int, startpvp3, "startpvp3", 0)                                          \
  FIELD(int, startpvp4, "startpvp4", 0)                                          \
  FIELD(int, startpvp5, "startpvp5", 0)                                          \
  FIELD(int, startower1, "startower1", 0)                                        \
  FIELD(int, startower2, "startower2", 0)                                        \
  FIELD(int, startower3, "startower3", 0)                                        \
  FIELD(int, startower4, "startower4", 0)                                        \
  FIELD(int, startower5, "startower5", 0)                                        \
  FIELD(int, battleexp, "battleexp", 0)                                          \
  FIELD(int, drawTimes, "drawTimes", 0)                                          \
  FIELD(int, testState, "testState", 0)                                          \
  /* The family, and the time of the newest mail in each tab. */                 \
  FIELD(std::string, fid, "fid", {})                                             \
  FIELD(std::int64_t, socialmsg, "socialmsg", 0)                                 \
  FIELD(std::int64_t, pvpmsg, "pvpmsg", 0)                                       \
  FIELD(std::int64_t, noticmsg, "noticmsg", 0)                                   \
  FIELD(std::int64_t, familymsg, "familymsg", 0)

/// Fields that the record leaves out or gives in another form.
#define VAXO_HIDDEN_ROLE_FIELDS(FIELD)                                                       \
  /* The pieces in slots 1 to 8, and the pets in their five slots. */                        \
  FIELD(WornPieces, worn, "worn", {})                                                        \
  FIELD(Guid, onridepet, "onridepet", {})                                                    \
  FIELD(Guid, onfightpet1, "onfightpet1", {})                                                \
  FIELD(Guid, onfightpet2, "onfightpet2", {})                                                \
  FIELD(Guid, onpvpfightpet1, "onpvpfightpet1", {})                                          \
  FIELD(Guid, onpvpfightpet2, "onpvpfightpet2", {})                                          \
  /* Counts of items, marks and task marks, and levels of learned skills, by template id. */ \
  FIELD(ItemCounts, items, "items", {})                                                      \
  FIELD(SkillLevels, skills, "skills", {})                                                   \
  /* Every kind of pet that the role has ever owned. */                                      \
  FIELD(std::set<int>, handbook, "handbook", {})                                             \
  /* What earlier lives left to this one. */                                                 \
  FIELD(Attributes, inherited, "inherited", {})                                              \
  FIELD(std::string, familyName, "familyName", {})                                           \
  /* The number in the newest GUID, and the local day of the last daily renewal. */          \
  FIELD(int, lastSerial, "lastSerial", 0)                                                    \
  FIELD(int, lastDay, "lastDay", 0)                                                          \
  /* The features' own states; those in `today` are dropped every day. */                    \
  FIELD(FeatureStates, features, "features", {})                                             \
  FIELD(FeatureStates, today, "today", {})

// Storage uses this joined list, so moving a field between the two changes what the client gets
// but not how the field is stored. The lists put nothing between their entries, so the macro
// passed in must bring its own semicolon. A type or initial value with a comma outside parentheses
// would be split into two arguments, which is why maps and arrays need an alias such as
// `ItemCounts`. The types need to be known only where the list is expanded, so this header can be
// included before they are declared.
#define VAXO_ROLE_FIELDS(FIELD) VAXO_SHOWN_ROLE_FIELDS(FIELD) VAXO_HIDDEN_ROLE_FIELDS(FIELD)
