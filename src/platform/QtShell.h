#pragma once

#include "platform/Shell.h"

namespace fendrel {

// Opens addresses and folders with QDesktopServices.
class QtShell : public Shell {
  public:
    void OpenUrl(const QUrl& url) override;
};

}  // namespace fendrel
