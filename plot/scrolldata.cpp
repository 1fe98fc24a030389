/*
 * Only the destructor lives here: it deletes the owned scroll bar.
 */
#include "plot/scrolldata.h"

#include "plot/scrollbar.h"

ScrollData::~ScrollData()
{
    delete scrollBar;
}
