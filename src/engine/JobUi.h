#pragma once

#include <string>

namespace fendrel {

// What a split job needs from whoever shows it: the window, the command-line tool or a test.
class JobUi {
  public:
    virtual ~JobUi() = default;
    // Lets the window handle its pending events, then returns.
    virtual void PumpEvents() = 0;
    // The busy sign (the wait pointer in the window).
    virtual void SetBusy(bool busy) = 0;
    virtual void ShowProgress(int percent, const std::string& text) = 0;
    // A notice with an OK button only ("Done.", "Add files to list.", ...).
    virtual void Notify(const std::string& text) = 0;
    // True once long work is to stop where it is (the window is closing). Work that the window does
    // not start itself never stops.
    virtual bool StopRequested() const { return false; }
};

}  // namespace fendrel
