#pragma once
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include "output/impressao/TAlvoImpressao.h"
#include "output/impressao/TProgressoImpressao.h"
#include "platform/Bitmap.h"
#include "platform/ExcecoesPlataforma.h"
#include <QStringList>

// A printer that records what it is asked: jobs, titles, copies, pages and the areas drawn (with a copy
// of each area's size and corner colour). 254 dots per inch make one device pixel 0.01 cm.
struct TAlvoGravador : TAlvoImpressao {
    int Largura = 2000;
    int Altura = 2800;
    int Dpi = 254;
    bool Unico = false;
    // The area drawn at this count (1-based) fails; 0 never.
    int FalhaNaArea = 0;

    QStringList Eventos;
    int Copias = 0;
    int Areas = 0;
    bool Aberto = false;
    QList<QRect> Destinos;
    QList<QSize> TamanhosAreas;
    QList<quint64> SomasAreas; // every pixel of each area, so two runs can be compared exactly

    int LarguraPagina() const override { return Largura; }
    int AlturaPagina() const override { return Altura; }
    int Resolucao() const override { return Dpi; }
    bool TrabalhoUnico() const override { return Unico; }
    void DefineRetrato() override { Eventos << QStringLiteral("retrato"); }
    void DefineCopias(int copias) override { Copias = copias; }
    void DefineTitulo(const QString& titulo) override { Eventos << QStringLiteral("titulo ") + titulo; }
    void IniciaTrabalho() override
    {
        Aberto = true;
        Eventos << QStringLiteral("inicia");
    }
    void NovaPagina() override { Eventos << QStringLiteral("pagina"); }
    void DesenhaArea(const TBitmap& area, const QRect& destino) override
    {
        ++Areas;
        if (Areas == FalhaNaArea)
            throw Exception(QStringLiteral("sem papel"));
        Eventos << QStringLiteral("area");
        Destinos << destino;
        TamanhosAreas << QSize(area.Width(), area.Height());
        quint64 h = 1469598103934665603ull;
        for (int y = 0; y < area.Height(); ++y) {
            const QRgb* linha = area.ScanLine(y);
            for (int x = 0; x < area.Width(); ++x) {
                h ^= linha[x] & 0xFFFFFF;
                h *= 1099511628211ull;
            }
        }
        SomasAreas << h;
    }
    void TerminaTrabalho() override
    {
        Aberto = false;
        Eventos << QStringLiteral("termina");
    }
    void AbortaTrabalho() override
    {
        Aberto = false;
        Eventos << QStringLiteral("aborta");
    }
};

// Progress that counts its steps and presses Cancel after the step asked for.
struct TProgressoGravador : TProgressoImpressao {
    int Passos = 0;
    int CancelaApos = 0;
    void Avanca() override { ++Passos; }
    bool Cancelado() const override { return CancelaApos > 0 && Passos >= CancelaApos; }
};

// A book of `n` solid-colour pages in pixels, each 200 x 100 unless said otherwise.
inline void PreencheLivro(THQ& hq, int n, TColor cor = 0x0000FF, int largura = 200, int altura = 100)
{
    for (int i = 0; i < n; ++i) {
        TPagina* p = hq.NovaPagina();
        p->SetUnidade(0);
        p->SetLargura(largura);
        p->SetAltura(altura);
        p->SetMargemDireita(0);
        p->SetMargemEsquerda(0);
        p->SetMargemSuperior(0);
        p->SetMargemInferior(0);
        p->SetEspessuraBordaFundo(0);
        p->SetTipoBordaFundo(psClear); // no frame: the whole page is its colour
        p->SetCor(cor);
    }
}

inline std::vector<int> Sequencia(int n)
{
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}
