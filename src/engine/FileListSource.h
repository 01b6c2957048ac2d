#pragma once

#include <string>

namespace fendrel {

// The rows of the input file list: full input paths, addressed from 1.
class FileListSource {
  public:
    virtual ~FileListSource() = default;
    virtual int RowCount() const = 0;
    virtual std::string RowText(int row) const = 0;
};

}  // namespace fendrel
