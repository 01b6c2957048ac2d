#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/FileListSource.h"

namespace fendrel {

// A file list held as plain data (the command-line tool, tests).
class PlainFileList : public FileListSource {
  public:
    PlainFileList() = default;
    explicit PlainFileList(std::vector<std::string> rows) : paths(std::move(rows)) {}

    int RowCount() const override { return static_cast<int>(paths.size()); }
    std::string RowText(int row) const override { return paths.at(static_cast<std::size_t>(row - 1)); }

    std::vector<std::string> paths;
};

}  // namespace fendrel
