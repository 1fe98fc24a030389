// The program settings page: so far the two boxes that hide the output pane and the tool bar.
#include "formtable.h"

using namespace FormTable;

static Page optionTabPage()
{
    Page page;
    page.name = "optionTab";
    page.objects = {
        {"groupBox_14", "QGroupBox", "optionTab"},
        {"tabWidget", "QTabWidget", "groupBox_14"},
        {"tab", "QWidget", "tabWidget"},
        {"dbgCheckBox", "QCheckBox", "tab"},
        {"showMenueBarCheckBox", "QCheckBox", "tab"},
    };
    page.texts = {
        {"groupBox_14", "title", ""},
        {"dbgCheckBox", "text", "hide debug output"},
        {"showMenueBarCheckBox", "text", "hide menu bar"},
    };
    page.tabs = {
        {"tabWidget", "tab", 0, "View", nullptr},
    };
    page.states = {
        {"tabWidget", "currentIndex", 0},
        {"dbgCheckBox", "checked", true},
        {"showMenueBarCheckBox", "checked", true},
    };
    page.connections = {
        {"dbgCheckBox", "dbgEdit", Effect::Hides},
        {"showMenueBarCheckBox", "mainToolBar", Effect::Hides},
    };
    return page;
}

static const Registration registration(optionTabPage);
