#pragma once

#include <string>

namespace fendrel {

enum class SplitRule { None, ByLines, ByCharacters, ByBlankLine, ByColumns };

enum class ColumnSeparator { None, Comma, CommaSpace, Others };

// The options panel as the split job sees it: texts exactly as typed, converted by the engine
// at the moment a value is needed.
struct SplitOptions {
    SplitRule rule = SplitRule::ByLines;
    std::string linesText = "3";
    std::string delimiterText = ",";
    std::string columnsText = "3";
    ColumnSeparator separator = ColumnSeparator::Comma;
    std::string otherSeparatorText = ";";
    int headerInAllFiles = 0;
    std::string outputFolder;
};

}  // namespace fendrel
