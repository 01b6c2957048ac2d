#pragma once

#include <QString>

namespace fendrel {

// Path clean-up for paths built from a folder and a name: every doubled separator becomes one, in one
// pass from the left (three become two). A leading run of separators becomes exactly two on Windows,
// so that a network path keeps its two leading separators, and one elsewhere, where it names the root.
QString RemoveDoubleBackslashes(const QString& path);

}  // namespace fendrel
