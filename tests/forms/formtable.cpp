/*
 * Keeps the page makers that table files register during static initialisation, and builds every
 * page from them in registration order.
 */
#include "formtable.h"

namespace FormTable {

static std::vector<PageMaker> &makers()
{
    // A function-local static exists before any Registration constructor in another file uses it.
    static std::vector<PageMaker> registered;
    return registered;
}

Registration::Registration(PageMaker make)
{
    makers().push_back(std::move(make));
}

std::vector<Page> pages()
{
    std::vector<Page> all;
    for (const PageMaker &make : makers())
        all.push_back(make());
    return all;
}

} // namespace FormTable
