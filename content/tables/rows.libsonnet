// What the tables' sources share.
{
  /// A table that files `row(entry)` under each entry's id.
  byId(entries, row):: { [std.toString(entry.id)]: row(entry) for entry in entries },

  /// A table with one row for each level.
  byLevel(first, last, row):: { [std.toString(level)]: row(level) for level in std.range(first, last) },
}
