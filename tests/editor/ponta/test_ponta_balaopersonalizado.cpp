/*
 * Draws a balloon outline through the editor's own controls and checks that it survives a save and
 * a reopen. An installed function takes the author's place at the outline window, and a click on
 * the balloon's property starts it. The first session applies the drawing and saves the book,
 * leaving the serialised bytes and the rendered image outside the session's scope; the second
 * opens the book again and compares both. The dialog hooks are global, so they are copied before
 * being replaced and put back last.
 */
#include "ProgramaPonta.h"
#include "editor/desenhista/EditorBalao.h"
#include "editor/desenhista/TfrmPoligonos.h"
#include "editor/desenhista/TextosDesenhista.h"
#include "model/comum/Dialogos.h"
#include "model/desenhos/ElementosDesenho.h"
#include "model/propriedades/TPropertyItem.h"
#include "platform/Registro.h"
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Interacao comes before Programa because the program is given its address; members are destroyed
// in reverse order, so the program goes first.
struct TSessaoBalao {
    TInteracaoPonta Interacao;
    std::unique_ptr<TProgramaEditor> Programa;
    explicit TSessaoBalao(const TPastaProgramaPonta& pasta)
    {
        Interacao.Escolha.ArquivoIni = pasta.Ini();
        Interacao.Escolha.Nome = QStringLiteral("Aventuras");
        Programa = std::make_unique<TProgramaEditor>(pasta.Ini(), &Interacao);
        Programa->Principal().show();
        QApplication::setActiveWindow(&Programa->Principal());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Programa->Principal()));
    }
    TPagina* PaginaAtual() const
    {
        THQ* hq = Programa->Controlador().HQ();
        return hq ? hq->GetPaginaAtual() : nullptr;
    }
    void Executa(TAcao a) const
    {
        QAction* acao = Programa->Principal().Acao(a);
        ASSERT_TRUE(acao->isEnabled()) << NomeAcao(a).toStdString();
        acao->trigger();
    }
};

// The serialised form lets two drawings be compared whole, whether they come from the balloon or
// from a file.
QByteArray Bytes(const TListaElementos& d)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    TGravadorArquivo g(buf);
    d.SalvaArquivo(g);
    return bytes;
}

void Clica(TfrmPoligonos& janela, int x, int y)
{
    QTest::mouseClick(janela.pbDesenho, Qt::LeftButton, {}, QPoint(x, y));
}

TEST(PontaBalaoPersonalizado, ContornoDesenhadoGravadoAplicadoEReaberto)
{
    const TGanchosDialogo antigos = GanchosDialogo();
    GanchosDialogo().MostraDialogoBotoes = [](const QString&, const QString&, TMsgDlgType, TMsgDlgButtons,
                                               const QStringList&) { return int(mrOk); };
    TPastaProgramaPonta pasta;
    pasta.CriaLivro();
    const QString bap = pasta.Pasta.filePath(QStringLiteral("estrela.bap"));
    int execucoes = 0;
    // The author's session in the editor: a closed triangle, a seed inside it and the text region, saved
    // as a balloon file, then "&Fecha".
    InstalaEditorBalaoPersonalizado([&](TfrmPoligonos& janela) {
        ++execucoes;
        janela.show();
        // A fixed 300 by 200 surface keeps the clicks below inside it, even the one at 290,190.
        janela.pnDesenho->resize(300, 200);
        QCoreApplication::processEvents();
        janela.chUsaGrid->setChecked(false);
        janela.spReta->click();
        Clica(janela, 150, 10);
        Clica(janela, 290, 190);
        Clica(janela, 10, 190);
        janela.spFecha->click();
        janela.spTexto->click();
        // Two opposite corners give a region 80 wide and 60 high. At its top, y = 110, the
        // triangle runs from about x = 72 to x = 228, so the region lies inside it.
        Clica(janela, 110, 110);
        Clica(janela, 190, 170);
        janela.spPreenchimento->click();
        // The seed is inside the triangle but 10 pixels above the text region, whose top is at y =
        // 110.
        Clica(janela, 150, 100);
        // Answers the file question with a name that has no extension; the test then looks for
        // estrela.bap, so saving has to add it.
        janela.EscolheArquivoGravar = [&](QWidget*, const QString&, QString& nome) {
            nome = pasta.Pasta.filePath(QStringLiteral("estrela"));
            return true;
        };
        janela.btGrava->click();
        EXPECT_TRUE(janela.spSeta->isChecked());
        janela.btFecha->click();
        return janela.result();
    });

    QByteArray desenhoGravado;
    QImage imagemNaSessao;
    {
        TSessaoBalao s(pasta);
        s.Executa(TAcao::acAbrirHQ);
        ASSERT_NE(s.PaginaAtual(), nullptr);
        auto* balao = dynamic_cast<TBalao*>(Filho(s.PaginaAtual(), QStringLiteral("balao")));
        ASSERT_NE(balao, nullptr);
        // The editor function runs within this call, so the count is already 1 on the next line.
        balao->GetPartePoligono().GetPropPoligonoPersonalizado()->Clica();
        ASSERT_EQ(execucoes, 1);
        balao->SetFormato(fpPersonalizado);
        const TListaElementos& desenho = balao->GetPoligonoPersonalizado();
        ASSERT_EQ(desenho.QuantidadeElementos(), 5);
        EXPECT_TRUE(desenho.TemRegiaoTexto());
        ASSERT_TRUE(QFile::exists(bap));
        {
            TListaElementos doArquivo;
            QFile f(bap);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            TLeitorArquivo l(f);
            doArquivo.CarregaArquivo(l);
            EXPECT_EQ(Bytes(doArquivo), Bytes(desenho));
        }
        desenhoGravado = Bytes(desenho);
        auto bitmap = balao->GetPartePoligono().CriaBitmap();
        // The deep copy keeps the pixels after the bitmap and the session are gone.
        imagemNaSessao = bitmap->Imagem().copy();
        s.Executa(TAcao::acSalvar);
        EXPECT_FALSE(s.Programa->Controlador().HQ()->GetModificado());
    }
    {
        TSessaoBalao s(pasta);
        s.Executa(TAcao::acAbrirHQ);
        ASSERT_NE(s.PaginaAtual(), nullptr);
        auto* balao = dynamic_cast<TBalao*>(Filho(s.PaginaAtual(), QStringLiteral("balao")));
        ASSERT_NE(balao, nullptr);
        EXPECT_EQ(balao->GetFormato(), fpPersonalizado);
        EXPECT_EQ(Bytes(balao->GetPoligonoPersonalizado()), desenhoGravado);
        // The balloon shows the outline: the same picture as in the session it was drawn in, its seed
        // filling the inside with the balloon's fill and the corners left outside the triangle.
        auto bitmap = balao->GetPartePoligono().CriaBitmap();
        EXPECT_EQ(bitmap->Imagem(), imagemNaSessao);
        const QImage& img = bitmap->Imagem();
        ASSERT_FALSE(img.isNull());
        EXPECT_NE(img.pixel(img.width() / 2, img.height() / 2), img.pixel(1, 1));
    }
    GanchosDialogo() = antigos;
}

} // namespace
