#pragma once
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include "output/exportacao/ExportacaoImagens.h"
#include <QDir>
#include <QFile>
#include <QStringList>
#include <initializer_list>
#include <memory>

// A small book for the export tests: pages of 40 x 30 pixels with the names given, and a progress
// recorder that can press Cancel after a number of pages.
inline std::unique_ptr<THQ> LivroExportacao(const QString& nome, std::initializer_list<const char*> paginas)
{
    auto hq = std::make_unique<THQ>();
    hq->SetNome(nome);
    hq->GetModelo()->SetLargura(40);
    hq->GetModelo()->SetAltura(30);
    for (const char* p : paginas) {
        TPagina* pagina = hq->NovaPagina();
        pagina->SetNome(QString::fromUtf8(p));
    }
    hq->SetPaginaAtual(1);
    return hq;
}

struct TProgressoGravado : IProgressoExportacao {
    QStringList Mensagens;
    int Passos = 0;
    int CancelaApos = -1;
    void Mensagem(const QString& texto) override { Mensagens << texto; }
    void Avanca() override { ++Passos; }
    bool Cancelado() const override { return CancelaApos >= 0 && Passos >= CancelaApos; }
};

inline QStringList ArquivosDaPasta(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files, QDir::Name);
}

inline QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#include "model/comum/Dialogos.h"

// The messages the dialogs show, kept instead of shown; the hooks are put back afterwards.
struct TMensagensGravadas {
    QStringList Textos;
    TGanchosDialogo Antes = GanchosDialogo();
    TMensagensGravadas()
    {
        GanchosDialogo().MostraDialogoBotoes = [this](const QString&, const QString& texto, TMsgDlgType,
                                                   TMsgDlgButtons, const QStringList&) {
            Textos << texto;
            return int(mrOk);
        };
    }
    ~TMensagensGravadas() { GanchosDialogo() = Antes; }
};
