#pragma once
#include "editor/dialogos/TfrmEditaPagina.h"
#include "editor/dialogos/TfrmLeiautePagina.h"
#include "editor/dialogos/TfrmRecalcular.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "editor/leiautes/TLeiautePagina.h"
#include "editor/livros/TfrmEditaHQ.h"
#include "editor/livros/TfrmOpcoes.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/imagens/TListImageBox.h"
#include "model/comum/Caminhos.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <random>

// The controller's own dialogs (book, page, resize, layouts, options) opened for real and shown, a few
// controls worked at random through the keyboard and the mouse as a user would (nonsense included),
// then OK or Cancel clicked. Nothing runs modally, so the random run never blocks.
struct TDialogosAleatorios {
    std::mt19937& Sorteio;
    QString PastaLivros; // new books are made below it (or, now and then, where no folder can be made)
    int Abertos = 0;
    int Confirmados = 0;

    explicit TDialogosAleatorios(std::mt19937& sorteio) : Sorteio(sorteio) {}
    int Numero(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(Sorteio); }

    void Mostra(QWidget& janela)
    {
        ++Abertos;
        janela.show();
        QApplication::setActiveWindow(&janela);
        janela.activateWindow();
    }
    // Focus on the edit, its text replaced by typed characters, then Tab to leave it.
    void Digita(QWidget* campo, const QString& texto)
    {
        campo->setFocus(Qt::TabFocusReason);
        QWidget* foco = QApplication::focusWidget();
        // Without a window manager the focus may stay elsewhere: the keys still go to the field's own edit.
        if (!foco || (foco != campo && !campo->isAncestorOf(foco))) {
            auto* edit = qobject_cast<QLineEdit*>(campo);
            if (!edit)
                edit = campo->findChild<QLineEdit*>();
            foco = edit ? static_cast<QWidget*>(edit) : campo;
        }
        if (auto* e = qobject_cast<QLineEdit*>(foco))
            e->selectAll();
        for (QChar c : texto) {
            QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(foco, &aperta);
            QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(foco, &solta);
        }
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    QString NumeroTexto(int de, int ate)
    {
        static const char* const estranhos[] = {"", "abc", "-5", "1,5", "99999999999", "0"};
        if (Numero(0, 5) == 0)
            return QString::fromLatin1(estranhos[Numero(0, 5)]);
        return QString::number(Numero(de, ate));
    }
    // OK (usually) or Cancel clicked; a dialog that refused to close is cancelled. True on OK.
    bool Fecha(TVinhetariumFormDialogoConfirmacao& d)
    {
        QTest::mouseClick(Numero(0, 2) ? d.btOk : d.btCancela, Qt::LeftButton);
        if (d.isVisible())
            d.reject();
        const bool ok = d.result() == mrOk;
        Confirmados += ok;
        return ok;
    }

    void MexePagina(TfrmEditaPagina& d)
    {
        // Sizes stay small enough in every unit (30 inches at 150 DPI) for the page to be drawn quickly.
        if (Numero(0, 2) == 0) {
            d.cbUnidadeMedida->setCurrentIndex(Numero(0, d.cbUnidadeMedida->count() - 1));
            d.cbUnidadeMedidaSelect(d.cbUnidadeMedida->currentIndex());
        }
        if (Numero(0, 1))
            Digita(d.edDPI, NumeroTexto(0, 150));
        for (QWidget* campo : {static_cast<QWidget*>(d.edLargura), static_cast<QWidget*>(d.edAltura),
                 static_cast<QWidget*>(d.edMargemEsquerda), static_cast<QWidget*>(d.edMargemSuperior)})
            if (Numero(0, 2) == 0)
                Digita(campo, NumeroTexto(0, 30));
        if (Numero(0, 3) == 0)
            QTest::mouseClick(Numero(0, 1) ? d.rbPaisagem : d.rbRetrato, Qt::LeftButton);
        if (Numero(0, 3) == 0)
            Digita(d.edNomePagina, Numero(0, 1) ? QStringLiteral("Página %N") : QString());
    }
    bool EditaPagina(TPagina& pagina)
    {
        TfrmEditaPagina d;
        d.Inicializa();
        d.CarregaPagina(pagina);
        Mostra(d);
        MexePagina(d);
        if (!Fecha(d))
            return false;
        d.GravaPagina(pagina);
        return true;
    }
    bool RedimensionaPagina(TDadosRedimensiona& dados)
    {
        TfrmRecalcular d;
        d.Inicializa();
        d.Largura = dados.Largura;
        d.Altura = dados.Altura;
        d.DPI = dados.DPI;
        d.Unidade = dados.Unidade;
        d.Prepara();
        Mostra(d);
        if (Numero(0, 1))
            Digita(d.edLargura, NumeroTexto(0, 30));
        if (Numero(0, 2) == 0)
            Digita(d.edPorcentagemAltura, NumeroTexto(0, 300));
        if (Numero(0, 2) == 0)
            Digita(d.edDPI, NumeroTexto(0, 150));
        const bool ok = Fecha(d);
        d.Conclui();
        if (!ok)
            return false;
        dados.Largura = d.Largura;
        dados.Altura = d.Altura;
        dados.DPI = d.DPI;
        dados.Unidade = d.Unidade;
        return true;
    }
    bool EscolheLeiaute(const TPagina& pagina, const TLeiautePagina* ultimo, std::unique_ptr<TLeiautePagina>& escolhido)
    {
        TfrmLeiautePagina d;
        d.Inicializa();
        d.Prepara(pagina, ultimo);
        Mostra(d);
        if (d.libLeiautes->count() > 0 && Numero(0, 3)) {
            QListWidgetItem* item = d.libLeiautes->item(Numero(0, d.libLeiautes->count() - 1));
            d.libLeiautes->scrollToItem(item);
            QTest::mouseClick(
                d.libLeiautes->viewport(), Qt::LeftButton, Qt::NoModifier, d.libLeiautes->visualItemRect(item).center());
        }
        if (Numero(0, 2) == 0)
            Digita(d.edTamanhoMargem, NumeroTexto(0, 40));
        if (Numero(0, 2) == 0)
            Digita(d.edLarguraBorda, NumeroTexto(0, 12));
        if (!Fecha(d) || !d.LeiauteSelecionado())
            return false;
        escolhido = d.LeiauteSelecionado()->Clona();
        return true;
    }
    bool EditaHQ(THQ& hq, bool nova)
    {
        TfrmEditaHQ d;
        d.Configura(nova, nova ? QStringLiteral("Imagens") : JuntaCaminho(hq.GetPasta(), QStringLiteral("Imagens")), {});
        if (!nova)
            d.CarregaHQ(hq);
        // A new book always gets a folder of the run's (the default one is the user's own books folder).
        d.EscolhePasta = [this, nova](QString& pasta) {
            if (!nova && Numero(0, 3) == 0)
                return false;
            // Now and then a folder below a file, which cannot be made.
            pasta = Numero(0, 4) == 0 ? PastaLivros + QStringLiteral("/arquivo.txt/livro")
                                      : PastaLivros + QStringLiteral("/livro%1").arg(Numero(0, 3));
            return true;
        };
        d.EditaPagina = [this](TPagina& pagina, const QStringList&) { return EditaPagina(pagina); };
        d.Inicializa();
        Mostra(d);
        if (nova)
            QTest::mouseClick(d.btTrocar, Qt::LeftButton);
        if (Numero(0, 1))
            Digita(d.edNome, Numero(0, 3) ? QStringLiteral("Livro %1").arg(Numero(0, 9)) : QString());
        if (Numero(0, 2) == 0)
            Digita(d.edAutor, QStringLiteral("Ana"));
        if (Numero(0, 2) == 0)
            Digita(d.edAno, NumeroTexto(0, 2100));
        if (Numero(0, 2) == 0)
            d.cbGenero->setCurrentIndex(Numero(-1, d.cbGenero->count() - 1));
        if (Numero(0, 3) == 0)
            QTest::mouseClick(d.btPaginaPadrao, Qt::LeftButton);
        if (!Fecha(d))
            return false;
        d.GravaHQ(hq);
        return true;
    }
    bool EditaOpcoes(int& tipo, bool& facil)
    {
        TfrmOpcoes d;
        d.Inicializa();
        d.Carrega(tipo, facil);
        Mostra(d);
        // The look stays as it is: the run's windows keep one look throughout.
        if (Numero(0, 1))
            QTest::mouseClick(d.chModoFacil, Qt::LeftButton);
        if (!Fecha(d))
            return false;
        facil = d.ModoFacilEscolhido();
        return true;
    }
};
