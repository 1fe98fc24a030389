#pragma once
// What every program entry (the program, the developer tool) sets around its application
// object: who the program is, the attributes that must come before the application object,
// and the locale and font that must come before the first widget.
class ProgramSetup
{
public:
    static void beforeApplication();
    static void afterApplication();
};
