#pragma once

#include <map>
#include <string>
#include <vector>

namespace vaxo::bench {

/// The measured figures, held against their targets.
class Report {
 public:
  /// A figure that is given in floors is set in milliseconds.
  void set(const std::string& key, double value, std::string remark = {});
  /// A line for below the table.
  void addDetail(std::string line) { details_.push_back(std::move(line)); }

  /// Both need "floor_ms", and leave out what has not been set.
  std::string table() const;
  std::string json() const;

 private:
  struct Figure {
    double value = 0;
    std::string remark;
  };

  std::map<std::string, Figure> figures_;
  std::vector<std::string> details_;
};

}  // namespace vaxo::bench
