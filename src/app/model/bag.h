#pragma once

#include <algorithm>
#include <list>
#include <unordered_map>
#include <utility>

#include "app/model/target.h"

namespace vaxo {

/// Owned things, found by key without a search and iterated in the order in which they came.
/// Pointers into a bag are for the moment only: the next answer may replace the whole model.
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
    return found == index_.end() ? nullptr : &*found->second;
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
      index_.emplace(std::move(key), items_.insert(items_.end(), std::move(item)));
    }
  }

  void erase(const Key& key) {
    if (const auto entry = index_.extract(key)) items_.erase(entry.mapped());
  }

  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::list<Item> items_;
  std::unordered_map<Key, typename std::list<Item>::iterator> index_;
};

}  // namespace vaxo
