#pragma once
#include "editor/livros/TEscolhaHQ.h"
#include "editor/livros/TSeletorArquivoHQ.h"
#include <functional>
#include <memory>

class TIniFile;
class TfrmAbrirHQ;

// The real answer to "which book?": the recent-books window, which falls back to the book-file browser.
// The one browser of the run is made on first use and kept, so it opens in the folder it showed last.
class TEscolhaHQJanelas : public TEscolhaHQ, public TSeletorArquivoHQ {
public:
    // `ini` gives the controller's settings object at the moment of asking, since the controller may
    // close and reopen it between uses.
    explicit TEscolhaHQJanelas(std::function<TIniFile&()> ini);
    ~TEscolhaHQJanelas() override;

    bool EscolheHQ(QString& arquivo) override;
    bool SelecionaArquivoHQ(QString& arquivo) override;

private:
    std::function<TIniFile&()> m_ini;
    std::unique_ptr<TfrmAbrirHQ> m_navegador;
};
