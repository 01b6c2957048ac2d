#pragma once

#include "engine/SplitOptions.h"

namespace fendrel {

// Gives the options as they stand right now. The engine asks again whenever it needs a value,
// so a change made while a job runs takes effect from the next read.
class OptionsSource {
  public:
    virtual ~OptionsSource() = default;
    virtual SplitOptions CurrentOptions() const = 0;
};

}  // namespace fendrel
