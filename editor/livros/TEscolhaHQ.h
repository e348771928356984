#pragma once
#include <QString>

// How the controller asks which book to open: the recent-books window, or a fake in tests.
class TEscolhaHQ {
public:
    virtual ~TEscolhaHQ() = default;
    // True when a book file was chosen; `arquivo` then holds its full path.
    virtual bool EscolheHQ(QString& arquivo) = 0;
};
