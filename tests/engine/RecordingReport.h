#pragma once

#include <string>
#include <vector>

#include "engine/ErrorReport.h"

namespace fendrel {

// Keeps every failure report instead of showing it.
class RecordingReport : public ErrorReport {
  public:
    struct Entry {
        std::string description;
        std::string location;
        int step;
    };
    std::vector<Entry> entries;

    void Report(const std::string& description, const std::string& location, int step) override {
        entries.push_back({description, location, step});
    }
};

}  // namespace fendrel
