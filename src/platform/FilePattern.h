#pragma once

#include <QString>

namespace fendrel {

// Matches a file name against a listing pattern: "*" stands for any run of characters, "?" for one
// character, letter case is ignored, and "*.*" matches every name, also one without a dot.
bool MatchesFilePattern(const QString& name, const QString& pattern);

}  // namespace fendrel
