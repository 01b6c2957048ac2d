#pragma once

#include "engine/OptionsSource.h"

namespace fendrel {

// Options held as plain data (the command-line tool, tests); a change to `options` is seen at the
// engine's next read.
class PlainOptions : public OptionsSource {
  public:
    SplitOptions CurrentOptions() const override { return options; }

    SplitOptions options;
};

}  // namespace fendrel
