#pragma once
#include "editor/controlador/FalsosControlador.h"
#include "editor/inspetor/TPanelPropriedades.h"
#include "editor/inspetor/TfrmPropriedades.h"
#include "kit/edicao/TBoundedEditButton.h"
#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/edicao/TNumericLeveledEdit.h"
#include "model/comum/Dialogos.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/propriedades/TPropertyItem.h"
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The inspector over the first page of a controller's book holding two balloons, a panel and a text,
// every component listed as the page window lists them, and every owner's change counted as the page
// window would redraw on it. The dialog hooks answer from scripts and are put back afterwards.
struct TCenarioInspetor {
    TAmbienteControlador Ambiente;
    TPagina* Pagina = nullptr;
    TBalao* Balao = nullptr;
    TBalao* Balao2 = nullptr;
    TQuadrinho* Quadrinho = nullptr;
    TComponentePagina* Texto = nullptr;
    std::unique_ptr<TfrmPropriedadesObjetos> Janela;
    // How many times the edit road told that each component changed.
    std::map<TComponentePagina*, int> Avisos;
    struct TContaAvisos : IOuvinteEdicao {
        std::map<TComponentePagina*, int>* Avisos = nullptr;
        void ComponenteAlterado(TComponentePagina* c) override { ++(*Avisos)[c]; }
    } ContaAvisos;
    QStringList Mensagens;
    TGanchosDialogo GanchosAntigos;

    TCenarioInspetor()
    {
        GanchosAntigos = GanchosDialogo();
        GanchosDialogo().MostraDialogoBotoes = [this](const QString&, const QString& texto, TMsgDlgType,
                                                   TMsgDlgButtons, const QStringList&) {
            Mensagens << texto;
            return int(mrOk);
        };
        Ambiente.NovoLivro(1);
        Pagina = Ambiente.Controlador.HQ()->GetPaginaAtual();
        Texto = Pagina->GetFilho(0);
        Balao = Pagina->AdicionaBalao();
        Balao->SetNome(QStringLiteral("balão um"));
        Balao2 = Pagina->AdicionaBalao();
        Balao2->SetNome(QStringLiteral("balão dois"));
        Quadrinho = Pagina->AdicionaQuadrinho();
        Quadrinho->SetNome(QStringLiteral("quadro"));
        Janela = std::make_unique<TfrmPropriedadesObjetos>(Ambiente.Controlador);
        Janela->Inicializa();
        Janela->show();
        for (TComponentePagina* c : {static_cast<TComponentePagina*>(Pagina), Texto,
                 static_cast<TComponentePagina*>(Balao), static_cast<TComponentePagina*>(Balao2),
                 static_cast<TComponentePagina*>(Quadrinho)}) {
            Janela->AdicionaObjeto(c);
        }
        ContaAvisos.Avisos = &Avisos;
        Ambiente.Controlador.AdicionaOuvinteEdicao(&ContaAvisos);
    }
    ~TCenarioInspetor()
    {
        Ambiente.Controlador.RemoveOuvinteEdicao(&ContaAvisos);
        Janela.reset();
        GanchosDialogo() = GanchosAntigos;
    }

    // The row showing the item with that caption, or -1.
    int Linha(const QString& titulo) const
    {
        for (int i = 0; i < Janela->QuantidadeLinhas(); ++i)
            if (Janela->ItemDaLinha(i)->GetTitulo() == titulo)
                return i;
        return -1;
    }
    // Chooses the component as the user would (the controller selects it) and the row by caption.
    int Escolhe(TComponentePagina* c, const QString& titulo = QString())
    {
        Janela->cbObjetos->setCurrentIndex(Indice(c));
        emit Janela->cbObjetos->activated(Janela->cbObjetos->currentIndex());
        if (titulo.isEmpty())
            return -1;
        const int linha = Linha(titulo);
        EXPECT_GE(linha, 0) << titulo.toStdString();
        Janela->SelecionaLinha(linha);
        return linha;
    }
    // The entry carries the component's id, never its address.
    int Indice(TComponentePagina* c) const
    {
        for (int i = 0; i < Janela->cbObjetos->count(); ++i)
            if (Janela->cbObjetos->itemData(i).value<qulonglong>() == c->GetId())
                return i;
        return -1;
    }
    // The widget that receives typed keys for the current editor.
    QWidget* Teclado() const
    {
        QWidget* e = Janela->EditorAtual();
        if (e == Janela->edInteiro)
            return Janela->edInteiro->EditNumerico();
        if (e == Janela->edReal)
            return Janela->edReal->EditDecimal();
        if (e == Janela->edBotao)
            return Janela->edBotao->BoundEdit();
        return e;
    }
    void Tecla(Qt::Key tecla) { QTest::keyClick(Teclado(), tecla); }
    // Replaces the editor's text by typing it.
    void Digita(const QString& texto)
    {
        QTest::keyClick(Teclado(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Teclado(), Qt::Key_Delete);
        for (QChar ch : texto) {
            if (ch.unicode() < 128) {
                QTest::keyClick(Teclado(), ch.toLatin1());
                continue;
            }
            // Accented letters go as the platform sends them: a key event carrying the text.
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(Teclado(), &tecla);
        }
    }
};
