#include "engine/Steps.h"

#include <exception>
#include <utility>

namespace fendrel {

Steps::Steps(ErrorReport& report, std::string location) : report_(report), location_(std::move(location)) {}

bool Steps::Run(int step, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        // The description is the failure's own text: for file access the path and the system's message.
        report_.Report(e.what(), location_, step);
    } catch (...) {
        report_.Report("Unknown failure", location_, step);
    }
    return false;
}

void Steps::Fail(int step, const std::string& description) { report_.Report(description, location_, step); }

}  // namespace fendrel
