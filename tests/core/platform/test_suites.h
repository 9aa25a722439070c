#pragma once

// The suites of this area, run one after the other by one executable.
int runMediaControlsTests(int argc, char** argv);
int runNotificationTests(int argc, char** argv);
int runSingleInstanceTests(int argc, char** argv);
int runRenderingHostTests(int argc, char** argv);
