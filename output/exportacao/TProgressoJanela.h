#pragma once
#include "kit/dialogos/TfrmProgresso.h"
#include "output/exportacao/ExportacaoImagens.h"
#include <QElapsedTimer>
#include <functional>

// The export runs' progress through the program's progress window.
class TProgressoJanela : public IProgressoExportacao {
public:
    explicit TProgressoJanela(TfrmProgresso& janela) : m_janela(janela) {}
    void Mensagem(const QString& texto) override { m_janela.AtualizaMensagem(texto); }
    void Avanca() override { m_janela.Incrementa(1); }
    bool Cancelado() const override { return m_janela.Cancelado; }
    // Events run at most every 50 ms: often enough for Cancel and repainting, rarely enough to cost nothing.
    void Respira() override
    {
        if (m_relogio.isValid() && m_relogio.elapsed() < 50)
            return;
        m_relogio.start();
        m_janela.Incrementa(0);
    }

private:
    TfrmProgresso& m_janela;
    QElapsedTimer m_relogio;
};

// Runs `exporta` behind a progress window owned by `dono` (total gauge, message line, Cancel), which
// keeps the owner from taking input meanwhile; the gauges are filled when the run succeeded. The window goes and the owner comes
// back whatever happens; an exception from the run is turned into a failed result carrying its text.
TResultadoExportacao ExportaComProgresso(QWidget* dono, int paginas, const QString& titulo,
    const std::function<TResultadoExportacao(IProgressoExportacao&)>& exporta);
