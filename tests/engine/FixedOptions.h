#pragma once

#include "engine/OptionsSource.h"
#include "engine/SplitOptions.h"

namespace fendrel {

// Options held in a plain struct that a test changes between two reads, as a user would in the window.
class FixedOptions : public OptionsSource {
  public:
    SplitOptions options;

    SplitOptions CurrentOptions() const override { return options; }
};

}  // namespace fendrel
