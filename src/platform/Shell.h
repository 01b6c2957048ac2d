#pragma once

#include <QUrl>

namespace fendrel {

// Opens a web address or a folder with the desktop's default program; never through a command line.
class Shell {
  public:
    virtual ~Shell() = default;
    virtual void OpenUrl(const QUrl& url) = 0;
};

}  // namespace fendrel
