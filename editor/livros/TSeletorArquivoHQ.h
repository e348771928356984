#pragma once
#include <QString>

// The book-file browser as the recent-books window reaches it (the program's one browser, or a fake).
class TSeletorArquivoHQ {
public:
    virtual ~TSeletorArquivoHQ() = default;
    // True when a file was chosen; `arquivo` then holds its full path.
    virtual bool SelecionaArquivoHQ(QString& arquivo) = 0;
};
