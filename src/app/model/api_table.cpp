/*
 * Holds the fixed table that ties each api key to its form fields and its path on the server, and
 * finds rows in it. The rows are built at compile time and never change, so the two functions need
 * no set-up and no order of calls, and the rows they hand out stay valid for the whole run. The
 * rows are data only: nothing here tests a form or sends one. A new request needs its row here
 * before its key can be found.
 */
#include "app/model/api_table.h"

#include <algorithm>

namespace vaxo {
namespace {

// The places of a row are key, required fields, optional fields, path and method, so an empty {}
// has to hold the place of a list that is skipped. {"rein"} has no fields and goes to "rein",
// since the path defaults to the key; {"signin", {}, {"get"}, "role/daysign"} requires nothing,
// may carry "get" and goes to "role/daysign". A list takes at most four names, and a fifth does
// not compile. No row gives a method, so each one is a POST.
constexpr ApiRow kRows[] = {
    // The role.
    {"role"},
    {"newrole", {"playername", "pet", "imageId"}, {"npoe", "npoo", "npof", "npow"}},
    {"chkname", {"name"}},
    {"newName", {"name"}},
    {"addpoint", {"vit", "str", "spd", "sta"}},
    {"attrreset"},
    {"npreset", {"np"}},
    {"rein"},
    {"buymag"},
    {"buybag", {"bag"}},

    // Fights, maps and hunting.
    {"battle"},
    {"back"},
    {"quick"},
    {"stonefast", {}, {}, "quick/stone"},
    {"changemap", {"mapId"}},
    {"hunt", {}, {"cast"}},

    // The arena, the challenge and the leaderboards.
    {"pk"},
    {"pkchk", {}, {"target"}},
    {"pkclean"},
    {"pkcpp", {"pos"}, {"guid"}},
    {"pvpsearch", {}, {"refresh"}},
    {"buygurad"},
    {"venage"},
    {"vencache"},
    {"nextfight100P"},
    {"giftinfo100P", {}, {"get"}},
    {"vip100PType"},
    {"venRelive100P"},
    {"ladder", {"type"}, {}, "ladder"},

    // Equipment and items.
    {"changeEquip", {"pos"}, {"guid"}},
    {"sell", {"guid"}},
    {"sellbyq", {"quality"}},
    {"sellexpired", {"qzid"}},
    {"lock", {"guid"}, {"lock"}},
    {"smelt", {"guids"}, {"god"}},
    {"nfequip"},
    {"forged"},
    {"rforge", {}, {"high"}},
    {"srtequip", {"eguid"}, {"god", "pguid", "pro"}},
    {"strpre", {"eguid"}, {"god", "pguid", "pro"}},
    {"strinher", {"from", "to"}, {"god", "pre"}},
    {"suitup", {"equipid", "uptype"}},
    {"excinv", {"excid"}},

    // Pets.
    {"changePet", {"pos"}, {"guid"}},
    {"newPetName", {"name", "guid"}},
    {"onekeysellpet"},
    {"petmeats", {"guid", "meats"}},
    {"eatstone", {"guid", "qzid"}, {"nums"}},
    {"explist", {"lv"}},
    {"petfuse", {"main", "assist"}, {}, "gures/pet/mix"},
    {"petsplit", {"guid"}, {"double"}, "gures/pet/dpos"},
    {"mmlvup", {"guid"}},
    {"petrein", {"mmguid", "petguid"}},
    {"setpetsk", {"guid", "skills"}},
    {"skillUpGrade", {"qzid"}, {"ugad"}},
    {"ridepiece", {}, {}, "gures/cpiece/list"},
    {"petexchangeriding", {"qzid"}},

    // Families.
    {"familyinfo"},
    {"familylist"},
    {"familycreate", {"name", "pin", "fairy"}},
    {"familyjoin", {"fid"}},
    {"familyquit"},
    {"familydismiss", {"pin"}},
    {"familychange", {}, {"rid", "pin"}},
    {"familymembers"},
    {"familyT", {"rid"}},
    {"familyright", {"rid", "right"}},
    {"familymemberdeal", {"msgid", "code"}},
    {"familycvaledit", {"cval"}},
    {"familyanno", {"anno"}},
    {"familyfairy", {"fairy"}},
    {"familymemberdonate"},
    {"familyDonateRefresh"},
    {"familyranklist", {"type"}},
    {"familyskilllist", {"type"}},
    {"familyskillup", {"skill"}},
    {"familywarehouse"},
    {"familywarehousebuy", {"tag"}},
    {"familywarehouseget", {"tag"}},
    {"familyManorlist"},
    {"familymapprofit", {"mapid"}},
    {"familymanorchallenge", {"fid"}},
    {"familymanorreport", {"fid"}},
    {"familybattlelist"},
    {"familychangepos", {"type", "pos"}},
    {"familyfightpet", {"type", "index"}, {"petid", "pos"}},
    {"familyfightreport", {"pvpid"}},
    {"familyguardpet", {}, {"petid"}},

    // Mail, friends and the world broadcast.
    {"mailinfotag", {"tag", "pageno"}},
    {"deletemail", {}, {"msgid"}},
    {"frls", {}, {}, "role/friends/ls"},
    {"fseh", {"name"}, {}, "role/friends/seh"},
    {"frol", {}, {"pageno"}, "role/friends/ol"},
    {"freq", {"frid"}, {}, "role/friends/req"},
    {"fmsg", {"msgid"}, {"acp"}, "role/friends/acp"},
    {"fsrm", {"frid"}, {}, "role/friends/rm"},
    {"shout", {"text"}, {}, "role/broadcast"},

    // Shops.
    {"shopslist", {"new"}},
    {"shopsbuy", {"gid"}},
    {"shopsrefresh"},
    {"shoptypelist", {"stype"}},
    {"revel", {}, {"get", "time"}, "role/day7"},

    // Gifts, calendars and activities.
    {"vipreward"},
    {"vipgift"},
    {"bossgift"},
    {"timegift", {}, {"list", "double"}},
    {"signin", {}, {"get"}, "role/daysign"},
    {"remain", {}, {"get"}, "role/remain"},
    {"leveltask", {}, {"get"}, "role/lvtask"},
    {"rechargetime", {}, {}, "role/rctime"},
    {"fsreward", {}, {}, "role/fsreward"},
    {"serstart", {}, {"get"}, "role/serverstart"},
    {"sercharge", {}, {"get"}, "role/rechargereward"},
    {"serpvp", {}, {"get"}, "role/serpvp"},
    {"sertower", {}, {"get"}, "role/sertower"},
    {"gifttask", {}, {}, "role/dailytask/tasks"},
    {"giftreward", {"type"}, {}, "role/dailytask/reward"},
    {"lukrou", {}, {"time", "cache"}},
    {"christmasInfo"},
    {"gamecost"},
    {"defendmyinfo"},
    {"defendrank"},
    {"defenddailyreward"},
    {"defendfinishreward"},
};

}  // namespace

// The span views the table itself and copies nothing; its order is that of the rows above.
std::span<const ApiRow> api() { return kRows; }

// Walks the table from the top, a little over a hundred rows, which needs no index beside it. The
// match is exact and minds the case: "familyT" is found, "familyt" is not. A second row with the
// same key would compile but never be returned, because the search stops at the first.
const ApiRow* findApi(std::string_view key) {
  // The views are compared by their characters, so the key may come from any buffer and needs no
  // terminating zero.
  const auto* row = std::ranges::find(kRows, key, &ApiRow::key);
  // The end of the array is not a row, so it must not leave this function as a pointer.
  return row == std::end(kRows) ? nullptr : row;
}

}  // namespace vaxo
