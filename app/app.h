#pragma once

#include <QApplication>

#include "version.h"

// The application object. It carries the version data and nothing else.
class App : public QApplication {
    Q_OBJECT
  public:
    static constexpr const char* kShortVersion = kProgramVersion;
    static constexpr const char* kLongVersion = kProgramVersion;
    static constexpr const char* kPackageInfo = "2014/1/9";

    App(int& argc, char** argv);
};
