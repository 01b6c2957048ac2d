#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ErrorReport.h"
#include "engine/JobUi.h"

namespace fendrel::test {

// One failure report as the engine made it.
struct Reported {
    std::string description;
    std::string location;
    int step = 0;
};

class RecordingReport : public ErrorReport {
  public:
    void Report(const std::string& description, const std::string& location, int step) override {
        reports.push_back({description, location, step});
    }
    std::vector<Reported> reports;
};

// Records what a job shows, one text per call: "pump", "busy 1", "progress 33 <text>", "notify <text>".
// onPump runs inside every turn of the event pump, as the user's actions would.
class RecordingUi : public JobUi {
  public:
    void PumpEvents() override {
        events.push_back("pump");
        if (onPump) onPump();
    }
    void SetBusy(bool busy) override { events.push_back(busy ? "busy 1" : "busy 0"); }
    void ShowProgress(int percent, const std::string& text) override {
        events.push_back("progress " + std::to_string(percent) + " " + text);
    }
    void Notify(const std::string& text) override { events.push_back("notify " + text); }

    // The events that start with prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& e : events)
            if (e.rfind(prefix, 0) == 0) found.push_back(e);
        return found;
    }

    std::vector<std::string> events;
    std::function<void()> onPump;
};

}  // namespace fendrel::test
