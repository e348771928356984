/*
 * Checks how pictures are sized, listed, previewed and opened in a window of their own. The
 * geometry tests call pure functions with fixed numbers, while the others build real widgets, send
 * them clicks and read the painted pixels back with grab(), which needs a running QApplication. In
 * the preview tests a picture goes in through MostraImagem or CarregaArquivo, and a double click,
 * the menu or AbreVisualizacao then opens a TJanelaVisualizacao. That window has its own copy of
 * the picture but is destroyed together with the preview that opened it.
 */
#include "kit/imagens/GeometriaImagens.h"
#include "kit/imagens/TJanelaVisualizacao.h"
#include "kit/imagens/TListImageBox.h"
#include "kit/imagens/TMolduraPrevia.h"
#include "kit/imagens/TPreviaImagem.h"
#include "platform/Bitmap.h"
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QFontMetrics>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A picture of 400 x 800 in an area of 200 x 150 becomes 400 * 150 / 800 = 75 wide, and (200 - 75)
// / 2 = 62.5 gives a left of 62. The square becomes 200 high in an area of 150, so its top is (150
// - 200) / 2 = -25 and it is cut equally above and below.
TEST(GeometriaPrevia, Tabela)
{
    const struct {
        QSize imagem, area;
        QRect esperado;
    } casos[] = {
        {{40, 30}, {200, 150}, {80, 60, 40, 30}},     // fits: unscaled, centred
        {{400, 800}, {200, 150}, {62, 0, 75, 150}},   // portrait: fitted to the height
        {{400, 100}, {200, 150}, {0, 50, 200, 50}},   // landscape: fitted to the width
        {{300, 300}, {200, 150}, {0, -25, 200, 200}}, // square: to the width, as the rule says
        {{200, 10}, {200, 150}, {0, 70, 200, 10}},    // as wide as the area: not "smaller", so fitted
    };
    for (const auto& c : casos)
        EXPECT_EQ(RetanguloPrevia(c.imagem, c.area), c.esperado) << c.imagem.width() << "x" << c.imagem.height();
}

TEST(GeometriaLista, MiniaturaEDesenho)
{
    // The longer side becomes 50 and the other follows in proportion: 50 * 50 / 100 = 25. A
    // picture without width gives an empty size in both directions, not 0 x 50.
    EXPECT_EQ(TamanhoMiniatura(50, {100, 50}), QSize(50, 25));
    EXPECT_EQ(TamanhoMiniatura(50, {30, 70}), QSize(21, 50)); // 50 * 30 / 70 = 21.4, truncated
    EXPECT_EQ(TamanhoMiniatura(50, {0, 70}), QSize(0, 0));
    // drawn sizes round halves to even: 5 * 50 / 4 = 62.5 -> 62, 7 * 50 / 4 = 87.5 -> 88
    const struct {
        QSize miniatura, esperado;
    } desenhos[] = {
        {{4, 5}, {40, 50}},
        {{5, 4}, {50, 40}},
        {{4, 100}, {2, 50}},   // 2
        {{5, 100}, {2, 50}},   // 2.5 -> 2
        {{7, 100}, {4, 50}},   // 3.5 -> 4
        {{100, 5}, {50, 2}},   // 2.5 -> 2
        {{0, 0}, {0, 50}},
    };
    // Unlike TamanhoMiniatura, which truncates, this size is rounded, so the two can differ by a
    // pixel for the same proportions. The 0 x 0 thumbnail must get through without a division by
    // zero and comes out with no width.
    for (const auto& d : desenhos)
        EXPECT_EQ(TamanhoDesenhado(50, d.miniatura), d.esperado) << d.miniatura.width() << "x" << d.miniatura.height();
    // The 13 is the pixel size of the font, as in AlturaDosItensESelecao: 50 + 13 leaves 10 pixels
    // of spacing in an item of 73.
    EXPECT_EQ(AlturaItemLista(50, 13), 73);
    // The item is the second of a column of items 73 high, so its top is 73. The thumbnail is
    // centred across it: (200 - 50) / 2 = 75.
    EXPECT_EQ(RetanguloMiniaturaItem(QRect(0, 73, 200, 73), QSize(50, 25), 13), QRect(75, 90, 50, 25));
    // A caption 40 wide is centred the same way, (200 - 40) / 2 = 80, and its y is 73 + 50 + 5 =
    // 128.
    EXPECT_EQ(PosicaoLegendaItem(QRect(0, 73, 200, 73), 40, 50), QPoint(80, 128));
}

TEST(ListaImagens, MiniaturasPertencemAosItens)
{
    TListImageBox lista;
    TBitmap grafico(100, 50);
    grafico.Imagem().fill(Qt::red);
    lista.AdicionaImagem(QStringLiteral("um"), &grafico);
    // An item may have no picture: it still counts as an item, and its thumbnail is a null image.
    lista.AdicionaImagem(QStringLiteral("dois"), nullptr);
    ASSERT_EQ(lista.count(), 2);
    const QImage m = lista.Miniatura(0);
    EXPECT_EQ(m.size(), QSize(50, 25));
    // The picture fills the whole thumbnail, last column and row included.
    for (const QPoint p : {QPoint(0, 0), QPoint(49, 10), QPoint(10, 24), QPoint(49, 24)})
        EXPECT_EQ(m.pixelColor(p), QColor(Qt::red)) << p.x() << "," << p.y();
    EXPECT_TRUE(lista.Miniatura(1).isNull());

    TBitmap outro(20, 40);
    lista.TrocaImagem(1, &outro);
    // Small pictures are enlarged too: 20 x 40 becomes 25 x 50.
    EXPECT_EQ(lista.Miniatura(1).size(), QSize(25, 50));
    lista.TrocaTexto(1, QStringLiteral("três"));
    EXPECT_EQ(lista.item(1)->text(), QStringLiteral("três"));
    lista.RemoveImagem(0);
    EXPECT_EQ(lista.count(), 1);
    // The remaining item moved from index 1 to 0 and its thumbnail moved with it. Thumbnails kept
    // apart from the items would now be one position off.
    EXPECT_EQ(lista.Miniatura(0).size(), QSize(25, 50));
    // An index past the end gives a null image, not an error.
    EXPECT_TRUE(lista.Miniatura(5).isNull());
    lista.Limpa();
    EXPECT_EQ(lista.count(), 0);
}

// A picture framed by a one-pixel black border (a page, a panel) keeps its whole frame on the thumbnail,
// right and bottom edges included, shrunk or not.
TEST(ListaImagens, MiniaturaGuardaAsQuatroBordas)
{
    struct Caso {
        QSize grafico;
        int lado;
    };
    // The cases cover an exact halving, a picture at its final size, a loss of one pixel (81 to
    // 80) and strong reductions. At 1000 x 1414 to 80 the scale is about 17.7 to 1, so a border of
    // one pixel is easily skipped by sampling or turned grey by averaging; the checks below demand
    // pure black.
    for (const Caso& c : {Caso {{100, 50}, 50}, Caso {{50, 25}, 50}, Caso {{300, 420}, 80}, Caso {{81, 81}, 80},
             Caso {{1000, 1414}, 80}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2 -> %3").arg(c.grafico.width()).arg(c.grafico.height()).arg(c.lado).toStdString());
        TBitmap grafico(c.grafico.width(), c.grafico.height());
        grafico.Imagem().fill(Qt::black);
        for (int y = 1; y < c.grafico.height() - 1; ++y)
            for (int x = 1; x < c.grafico.width() - 1; ++x)
                grafico.Imagem().setPixelColor(x, y, Qt::white);
        const QImage m = TListImageBox::CriaMiniatura(&grafico, c.lado);
        // A null image measures 0 x 0, and the loops over the edges would then pass without
        // checking a single pixel.
        ASSERT_FALSE(m.isNull());
        const int w = m.width(), h = m.height();
        for (int x = 0; x < w; ++x) {
            EXPECT_EQ(m.pixelColor(x, 0), QColor(Qt::black)) << "top " << x;
            EXPECT_EQ(m.pixelColor(x, h - 1), QColor(Qt::black)) << "bottom " << x;
        }
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(m.pixelColor(0, y), QColor(Qt::black)) << "left " << y;
            EXPECT_EQ(m.pixelColor(w - 1, y), QColor(Qt::black)) << "right " << y;
        }
        // The middle must stay white, otherwise a thumbnail that is black all over would pass the
        // edge checks.
        EXPECT_EQ(m.pixelColor(w / 2, h / 2), QColor(Qt::white));
    }
}

TEST(ListaImagens, CorChaveFicaSemPintar)
{
    TBitmap grafico(10, 10);
    grafico.Imagem().fill(QColor(0, 255, 0));
    grafico.Imagem().setPixelColor(5, 5, Qt::blue);
    // With Transparent set, pixels of the key colour are left out and the white base of the
    // thumbnail shows through. Source and thumbnail are both 10 x 10, so (1, 1) was a green pixel.
    grafico.Transparent = true;
    grafico.TransparentColor = RGB(0, 255, 0);
    const QImage m = TListImageBox::CriaMiniatura(&grafico, 10);
    EXPECT_EQ(m.pixelColor(1, 1), QColor(Qt::white));
}

TEST(ListaImagens, AlturaDosItensESelecao)
{
    TListImageBox lista;
    QFont f = lista.font();
    // A size in pixels, not points, keeps the expected height of 73 independent of the screen's
    // resolution.
    f.setPixelSize(13);
    lista.setFont(f);
    lista.SetTamanhoImagem(50);
    EXPECT_EQ(lista.AlturaItem(), 73);
    TBitmap g(8, 8);
    for (int i = 0; i < 3; ++i)
        lista.AdicionaImagem(QString::number(i), &g);
    // Three items of 73 need 219 pixels, so all of them fit in 300 and the third can be clicked
    // without scrolling.
    lista.resize(120, 300);
    lista.show();
    EXPECT_EQ(lista.visualItemRect(lista.item(1)).height(), lista.AlturaItem());
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport, not to
    // the list itself.
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(lista.item(2)).center());
    EXPECT_EQ(lista.currentRow(), 2);
    // the selected item is filled with the selection colour
    const QImage tela = lista.viewport()->grab().toImage();
    const QRect r = lista.visualItemRect(lista.item(2));
    // Two pixels in from the corner lies clear of the centred thumbnail and caption, so only the
    // item's background is read.
    EXPECT_EQ(tela.pixelColor(r.left() + 2, r.top() + 2), lista.palette().color(QPalette::Highlight));
}

struct PreviaTeste : ::testing::Test {
    QImage Imagem(int w, int h, QColor cor = Qt::red)
    {
        // A new QImage has undefined contents, so it has to be filled before its pixels can be
        // compared.
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(cor);
        return i;
    }
};

TEST_F(PreviaTeste, CaixaDesligaAPreviaEOMenu)
{
    TPreviaImagem p;
    EXPECT_EQ(p.Texto(), QStringLiteral("Mostra Prévia"));
    EXPECT_TRUE(p.VisualizaPrevia());
    ASSERT_NE(p.Menu(), nullptr);
    EXPECT_EQ(p.Menu()->actions().first()->text(), QStringLiteral("&Visualiza"));
    p.MostraImagem(Imagem(40, 30), QStringLiteral("foto"));
    EXPECT_TRUE(p.DesenhaImagem());

    p.resize(200, 200);
    p.show();
    // A check box reacts only on its indicator and text, and the middle of a wide one may be
    // neither. Five pixels from the left edge hits the indicator.
    QTest::mouseClick(p.CheckBox(), Qt::LeftButton, {}, QPoint(5, p.CheckBox()->height() / 2));
    EXPECT_FALSE(p.VisualizaPrevia());
    EXPECT_FALSE(p.DesenhaImagem());
    EXPECT_EQ(p.Menu(), nullptr);
    // the cross: the middle of the area is black
    QImage tela = p.Moldura()->grab().toImage();
    // AreaPintura is in the coordinates of Moldura, so its centre can be used both for reading the
    // grabbed image and for sending clicks. The 40 x 30 picture is centred as well, which makes
    // this same pixel red when the preview is on.
    EXPECT_EQ(tela.pixelColor(p.AreaPintura().center()), QColor(Qt::black));

    p.SetVisualizaPrevia(true);
    EXPECT_TRUE(p.DesenhaImagem());
    ASSERT_NE(p.Menu(), nullptr);
    tela = p.Moldura()->grab().toImage();
    EXPECT_EQ(tela.pixelColor(p.AreaPintura().center()), QColor(Qt::red));
}

TEST_F(PreviaTeste, DisposicaoDaCaixa)
{
    TPreviaImagem p;
    p.resize(200, 150);
    // The preview has not been shown, so the new positions must be in place as soon as the setter
    // returns.
    p.SetAlinhamentoCheckBox(TAlinhamentoCheckBox::alDireitaBaixo);
    // QRect::bottom() is the last row inside the rectangle, so a box touching the lower edge of a
    // widget 150 high has 149.
    EXPECT_EQ(p.CheckBox()->geometry().bottom(), 149);
    EXPECT_EQ(p.Moldura()->y(), 0);
    EXPECT_EQ(p.CheckBox()->layoutDirection(), Qt::RightToLeft);
    p.SetAlinhamentoCheckBox(TAlinhamentoCheckBox::alEsquerdaAlto);
    EXPECT_EQ(p.CheckBox()->y(), 0);
    // With the box on top, one free row separates it from the frame.
    EXPECT_EQ(p.Moldura()->y(), p.CheckBox()->height() + 1);
    p.SetMostraCheckPrevia(false);
    EXPECT_EQ(p.Moldura()->geometry(), QRect(0, 0, 200, 150));
}

TEST_F(PreviaTeste, VisualizacaoTemCopiaPropriaEFechaComAPrevia)
{
    // A QPointer becomes null when its object is destroyed, so it can be tested after the preview
    // has gone out of scope.
    QPointer<TJanelaVisualizacao> janela;
    {
        TPreviaImagem p;
        p.resize(200, 150);
        p.show();
        p.AbreVisualizacao(); // no picture: nothing opens
        EXPECT_EQ(p.JanelaVisualizacao(), nullptr);
        {
            QImage temporaria = Imagem(60, 40, Qt::blue);
            p.MostraImagem(temporaria, QStringLiteral("capa.jpg"));
        } // the caller's picture is gone; the preview kept its own copy
        QTest::mouseDClick(p.Moldura(), Qt::LeftButton, {}, p.AreaPintura().center());
        janela = p.JanelaVisualizacao();
        ASSERT_FALSE(janela.isNull());
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("capa.jpg"));
        EXPECT_EQ(janela->size(), QSize(60, 40));
        p.MostraImagem(Imagem(10, 10), QStringLiteral("outra"));
        // The window holds the picture it was opened with; giving the preview a new one does not
        // change it.
        EXPECT_EQ(janela->Imagem().size(), QSize(60, 40));
    }
    EXPECT_TRUE(janela.isNull());
    // Too large in one direction is enough to get the whole area: the result is 1280 x 800, not
    // 1280 x 100.
    EXPECT_EQ(TJanelaVisualizacao::TamanhoCliente({5000, 100}, {1280, 800}), QSize(1280, 800));
}

// A preview in a modal dialog: the full view it opens is not shut out by the dialog as the other windows
// are (it takes the user's clicks and keys), and it does not keep the program running once the program's
// last window is closed.
TEST_F(PreviaTeste, VisualizacaoDeDialogoModalRecebeOUsuarioENaoSeguraOPrograma)
{
    // Qt tells a window it is shut out by a modal window with a "blocked" event.
    struct TVigia : QObject {
        bool bloqueada = false;
        bool eventFilter(QObject* objeto, QEvent* e) override
        {
            if (e->type() == QEvent::WindowBlocked && qobject_cast<TJanelaVisualizacao*>(objeto))
                bloqueada = true;
            // Returning false lets the event continue to its receiver; the filter only watches.
            return false;
        }
    } vigia;
    qApp->installEventFilter(&vigia);
    QWidget principal;
    principal.setAttribute(Qt::WA_QuitOnClose);
    principal.resize(300, 200);
    principal.show();
    // Declared after its parent, so it is destroyed first and takes itself off the parent's child
    // list. The other way round, the parent would delete an object that lives on the stack.
    QDialog dialogo(&principal);
    auto* p = new TPreviaImagem(&dialogo);
    p->resize(200, 150);
    p->MostraImagem(Imagem(60, 40, Qt::blue), QStringLiteral("capa.jpg"));
    // exec() blocks until the dialog ends, so the steps are queued beforehand and run inside the
    // dialog's own event loop.
    QTimer::singleShot(0, [&] {
        QTest::mouseDClick(p->Moldura(), Qt::LeftButton, {}, p->AreaPintura().center());
        ASSERT_NE(p->JanelaVisualizacao(), nullptr);
        // Waiting here lets the window appear while the dialog is still modal, which is when a
        // blocked event would arrive.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(p->JanelaVisualizacao()));
        dialogo.done(QDialog::Rejected);
    });
    dialogo.exec();
    qApp->removeEventFilter(&vigia);
    EXPECT_FALSE(vigia.bloqueada);
    // done() hides the dialog without destroying it, so the preview inside it and the window it
    // opened are still there.
    ASSERT_NE(p->JanelaVisualizacao(), nullptr);
    EXPECT_TRUE(p->JanelaVisualizacao()->isVisible());
    // The full view stays; closing the main window is still closing the program's last window, which ends
    // the program's event loop (or, if something holds it, the guard does after a while).
    QSignalSpy ultima(qApp, &QGuiApplication::lastWindowClosed);
    QTimer guarda;
    guarda.setSingleShot(true);
    // Leaving with 1 tells a timeout apart from the normal end, where exec() returns 0.
    QObject::connect(&guarda, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guarda.start(5000);
    // The close is queued because the event loop must already be running for the last window's
    // closing to end it.
    QTimer::singleShot(0, &principal, [&principal] { principal.close(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(ultima.count(), 1);
}

TEST_F(PreviaTeste, BotaoDireitoAbreOMenu)
{
    TPreviaImagem p;
    p.resize(200, 150);
    p.show();
    p.MostraImagem(Imagem(20, 20), QStringLiteral("x"));
    QTest::mouseClick(p.Moldura(), Qt::RightButton, {}, p.AreaPintura().center());
    ASSERT_NE(p.Menu(), nullptr);
    EXPECT_TRUE(p.Menu()->isVisible());
    // The menu is hidden first, then its action is triggered directly, which tests the action
    // without depending on where the menu appeared.
    p.Menu()->hide();
    p.Menu()->actions().first()->trigger();
    ASSERT_NE(p.JanelaVisualizacao(), nullptr);
    EXPECT_TRUE(p.JanelaVisualizacao()->isVisible());
    p.SetTextoMenu(QStringLiteral("&Abre"));
    EXPECT_EQ(p.Menu()->actions().first()->text(), QStringLiteral("&Abre"));
}

TEST_F(PreviaTeste, SemPopUpNadaAbre)
{
    TPreviaImagem p;
    p.resize(200, 150);
    p.show();
    p.MostraImagem(Imagem(20, 20), QStringLiteral("x"));
    p.SetPopUpImagem(false);
    QTest::mouseDClick(p.Moldura(), Qt::LeftButton, {}, p.AreaPintura().center());
    EXPECT_EQ(p.JanelaVisualizacao(), nullptr);
    QTest::mouseClick(p.Moldura(), Qt::RightButton, {}, p.AreaPintura().center());
    // Here the menu object still exists and merely does not open, unlike with the preview switched
    // off, where Menu() is null.
    EXPECT_FALSE(p.Menu()->isVisible());
}

TEST_F(PreviaTeste, CarregaArquivo)
{
    TPreviaImagem p;
    p.MostraImagem(Imagem(20, 20), QStringLiteral("x"));
    // A missing file is ignored without an exception and the current picture stays.
    p.CarregaArquivo(QStringLiteral("/nao/existe.bmp"));
    EXPECT_EQ(p.Imagem().size(), QSize(20, 20));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("foto.bmp"));
    TBitmap b(7, 5);
    b.SaveToFile(arquivo);
    p.CarregaArquivo(arquivo);
    EXPECT_EQ(p.Imagem().size(), QSize(7, 5));
    p.AbreVisualizacao();
    ASSERT_NE(p.JanelaVisualizacao(), nullptr);
    // The title is the file name without its folder.
    EXPECT_EQ(p.JanelaVisualizacao()->windowTitle(), QStringLiteral("foto.bmp"));

    // a damaged file raises the reading error to the caller
    const QString ruim = pasta.filePath(QStringLiteral("ruim.bmp"));
    QFile f(ruim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nada disso");
    f.close();
    EXPECT_ANY_THROW(p.CarregaArquivo(ruim));
    // A failed read leaves the previous picture in place, so the caller can catch the error and
    // carry on.
    EXPECT_EQ(p.Imagem().size(), QSize(7, 5));
}

} // namespace

// A list of pictures in cells: no caption runs into the next cell, and the list shows whole rows only.
TEST(ListaImagens, GradeCabeAsLegendasEMostraLinhasInteiras)
{
    struct TCaso {
        int largura, altura, minima;
    };
    for (const TCaso& c : {TCaso {352, 96, 84}, TCaso {352, 180, 84}, TCaso {457, 171, 87}, TCaso {200, 60, 84}}) {
        SCOPED_TRACE(std::to_string(c.largura) + "x" + std::to_string(c.altura));
        QWidget janela;
        auto* lista = new TListImageBox(&janela);
        lista->SetTamanhoImagem(50);
        lista->setViewMode(QListView::IconMode);
        lista->setFlow(QListView::LeftToRight);
        lista->setWrapping(true);
        lista->setResizeMode(QListView::Adjust);
        // Icon mode lets the user drag items by default; Static keeps them in their cells.
        lista->setMovement(QListView::Static);
        lista->setGeometry(8, 22, c.largura, c.altura);
        TBitmap grafico(45, 45);
        for (const char* legenda : {"Retângulo", "Elipse", "Bordas Arredondadas", "Triângulo", "Losango", "Grito!"})
            lista->AdicionaImagem(QString::fromUtf8(legenda), &grafico);
        lista->AjustaGrade(c.minima);
        janela.resize(c.largura + 20, c.altura + 40);
        janela.show();
        // The list arranges its items while events run, so the rectangles are read only after
        // this.
        QCoreApplication::processEvents();
        const int linha = lista->AlturaItem();
        EXPECT_GE(lista->viewport()->height(), linha);
        // No partly visible row may remain. If a row is 73 high, for example, a list limited to
        // 180 can show two rows, 146 pixels.
        EXPECT_EQ(lista->viewport()->height() % linha, 0) << lista->viewport()->height() << " / " << linha;
        // A list lower than one row, such as the one of 60, may grow to show that row, so the
        // limit then compares the height with itself. Otherwise the list may shrink but not exceed
        // the height it was given.
        EXPECT_LE(lista->height(), c.altura < linha ? lista->height() : c.altura);
        const QFontMetrics medidas(lista->font());
        for (int i = 0; i < lista->count(); ++i) {
            const QRect celula = lista->visualItemRect(lista->item(i));
            EXPECT_GE(celula.width(), medidas.horizontalAdvance(lista->item(i)->text()))
                << lista->item(i)->text().toStdString();
            // Starting at i + 1 compares each pair of items once and never an item with itself.
            for (int j = i + 1; j < lista->count(); ++j)
                EXPECT_FALSE(celula.intersects(lista->visualItemRect(lista->item(j))));
        }
    }
}
