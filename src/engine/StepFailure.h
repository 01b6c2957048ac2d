#pragma once

#include <stdexcept>
#include <string>

namespace fendrel {

// A failure of one numbered step whose description is the engine's own ("Type mismatch",
// "Overflow", "Division by zero"). File access fails with std::system_error instead.
class StepFailure : public std::runtime_error {
  public:
    explicit StepFailure(const std::string& description) : std::runtime_error(description) {}
};

}  // namespace fendrel
