#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

#include "app/model/target.h"

namespace vaxo {

/// Owned things, found by key without a search and iterated in the order in which they came.
/// Pointers into a bag are for the moment only: the next answer may replace the thing.
template <class Item, class Key = Guid>
class Bag {
 public:
  Bag() = default;
  Bag(const Bag&) = delete;
  Bag& operator=(const Bag&) = delete;

  /// Null when there is none.
  Item* find(const Key& key) { return const_cast<Item*>(std::as_const(*this).find(key)); }
  const Item* find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &*found->second.place;
  }
  bool contains(const Key& key) const { return index_.contains(key); }

  /// The first thing of that template; null when there is none.
  Item* firstOf(int qzid) { return const_cast<Item*>(std::as_const(*this).firstOf(qzid)); }
  const Item* firstOf(int qzid) const {
    const auto found = std::ranges::find(items_, qzid, &Item::QZID);
    return found == items_.end() ? nullptr : &*found;
  }

  /// Adds the thing, or puts it in the place of the one that has its key.
  void put(Key key, Item item) {
    if (Item* held = find(key)) {
      *held = std::move(item);
    } else {
      index_.emplace(std::move(key), Entry{items_.insert(items_.end(), std::move(item)), round_});
    }
  }

  /// Ends with the bag that emptying it and then putting what `fill(put)` puts would give, where
  /// `put(key, item)` is called in order. A thing equal to the one held under its key is left as it
  /// is, where it is in memory, so that a record that is taken again costs no allocations for what
  /// has not changed.
  template <class Fill>
  void refill(Fill&& fill) {
    std::list<Item> before;
    before.splice(before.end(), items_);
    ++round_;
    fill([this, &before](Key key, Item item) {
      const auto found = index_.find(key);
      if (found == index_.end()) {
        index_.emplace(std::move(key), Entry{items_.insert(items_.end(), std::move(item)), round_});
        return;
      }
      Entry& entry = found->second;
      // A second thing under one key takes the first one's place, as `put` does.
      if (entry.round != round_) {
        items_.splice(items_.end(), before, entry.place);
        entry.round = round_;
      }
      if (!(*entry.place == item)) *entry.place = std::move(item);
    });
    std::erase_if(index_, [this](const auto& entry) { return entry.second.round != round_; });
  }

  void erase(const Key& key) {
    if (const auto entry = index_.extract(key)) items_.erase(entry.mapped().place);
  }

  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  /// The same things in the same order.
  bool operator==(const Bag& other) const { return items_ == other.items_; }

 private:
  struct Entry {
    typename std::list<Item>::iterator place;
    /// The last refill that put it.
    std::uint32_t round;
  };

  std::list<Item> items_;
  std::unordered_map<Key, Entry> index_;
  std::uint32_t round_ = 0;
};

}  // namespace vaxo
