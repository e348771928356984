#pragma once
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include "model/livro/THQ.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The book every load, save and start-up figure is measured on: 200 pages of 30 components (panels,
// pictures, texts, arrows and balloons), named "grande.hq" in `pasta`. Not saved here.
constexpr int PaginasLivroGrande = 200;
constexpr int ComponentesPorPaginaLivroGrande = 30;

inline void PreencheLivroGrande(THQ& hq, const QString& pasta)
{
    hq.SetNome(QStringLiteral("Medição"));
    hq.SetPasta(pasta);
    hq.SetNomeArquivo(QStringLiteral("grande.hq"));
    const QStringList linhas = {QStringLiteral("Uma fala de balão"), QStringLiteral("em duas linhas")};
    for (int p = 0; p < PaginasLivroGrande; ++p) {
        TPagina* pagina = hq.NovaPagina();
        pagina->SetLargura(800);
        pagina->SetAltura(1100);
        for (int c = 0; c < ComponentesPorPaginaLivroGrande; ++c) {
            TComponentePagina* componente = nullptr;
            switch (c % 5) {
            case 0: {
                TQuadrinho* q = pagina->AdicionaQuadrinho();
                q->SetImagem(QStringLiteral("cena.jpg"));
                componente = q;
                break;
            }
            case 1: {
                TImagem* i = pagina->AdicionaImagem();
                i->SetArquivo(QStringLiteral("foto.jpg"));
                componente = i;
                break;
            }
            case 2: {
                TTexto* t = pagina->AdicionaTexto();
                t->SetTexto(linhas);
                componente = t;
                break;
            }
            case 3:
                componente = pagina->AdicionaSeta();
                break;
            default: {
                TBalao* b = pagina->AdicionaBalao();
                b->SetTexto(linhas);
                componente = b;
                break;
            }
            }
            componente->SetEsquerda((c % 6) * 120);
            componente->SetTopo((c / 6) * 200);
            componente->SetLargura(110);
            componente->SetAltura(180);
        }
    }
}

// The book saved once per run in a temporary folder, for the figures that load or open it.
struct TLivroGrandeSalvo {
    QTemporaryDir Pasta;
    QString Arquivo() const { return Pasta.filePath(QStringLiteral("grande.hq")); }
    TLivroGrandeSalvo()
    {
        THQ hq;
        PreencheLivroGrande(hq, Pasta.path());
        hq.Salva();
    }
};

inline TLivroGrandeSalvo& LivroGrandeSalvo()
{
    static TLivroGrandeSalvo livro;
    return livro;
}
