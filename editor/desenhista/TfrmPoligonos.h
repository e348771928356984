#pragma once
#include "TNucleoDesenhista.h"
#include "kit/janelas/TVinhetariumFormDialogo.h"
#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QMenu;
class QPushButton;
class QToolButton;
class TBotaoGiro;
class TNumericLabeledEdit;
class TfrmEdicaoObjetos;
class TfrmVisualizaPoligono;

// The drawing box: shows the core's picture and hands it the mouse.
class TCaixaDesenho : public QWidget {
    Q_OBJECT
public:
    TCaixaDesenho(TNucleoDesenhista& nucleo, QWidget* pai);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    TNucleoDesenhista& m_nucleo;
};

// "Edição de Balão Personalizado": the window in which the author draws a custom balloon outline with
// the mouse. It works on its own drawing; the caller copies a drawing in before and out after, when the
// window was closed with "&Fecha" (exec() gives mrOk; the close box gives mrCancel).
class TfrmPoligonos : public TVinhetariumFormDialogo, private IServicosDesenhista {
    Q_OBJECT
public:
    explicit TfrmPoligonos(QWidget* dono = nullptr);
    ~TfrmPoligonos() override;

    TNucleoDesenhista& Nucleo() { return m_nucleo; }
    TListaElementos& Desenho() { return m_nucleo.Desenho(); }

    // The modal runs of the window (the element dialogs) and the standard file dialogs, replaceable by
    // tests. The file choosers get the folder to start in and give the chosen name.
    std::function<int(QDialog&)> ExecutaModal;
    std::function<bool(QWidget* pai, const QString& pasta, QString& nome)> EscolheArquivoGravar;
    std::function<bool(QWidget* pai, const QString& pasta, QString& nome)> EscolheArquivoCarregar;
    // The popup menu run at a global point; tests replace it to pick an entry.
    std::function<void(QMenu& menu, const QPoint& global)> ExecutaMenu;

    bool InspetorVisivel() const { return m_inspetorVisivel; }
    void AlternaInspetor();

    QCheckBox* chUsaGrid = nullptr;
    TNumericLabeledEdit* edGrid = nullptr;
    TBotaoGiro* udNivelGrid = nullptr;
    QPushButton* btLimpa = nullptr;
    QPushButton* btGrava = nullptr;
    QPushButton* btCarrega = nullptr;
    QPushButton* btFecha = nullptr;
    QToolButton* spSeta = nullptr;
    QToolButton* spReta = nullptr;
    QToolButton* spElipse = nullptr;
    QToolButton* spRect = nullptr;
    QToolButton* spCurva = nullptr;
    QToolButton* spTexto = nullptr;
    QToolButton* spFecha = nullptr;
    QToolButton* spPreenchimento = nullptr;
    QToolButton* spDesenha = nullptr;
    QToolButton* spVisualiza = nullptr;
    TBotaoGiro* udRedimensiona = nullptr;
    TBotaoGiro* udLargura = nullptr;
    QWidget* pnAreaDesenho = nullptr;
    QWidget* pnDesenho = nullptr;
    TCaixaDesenho* pbDesenho = nullptr;
    QMenu* pmMenu = nullptr;
    QAction* acMostraPropriedades = nullptr;
    TfrmVisualizaPoligono* frmVisualiza = nullptr;
    TfrmEdicaoObjetos* frmInspetor = nullptr;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool BordaDimensionavel() const override { return true; }
    // The preview and the inspector take their look with the editor's.
    void FormCreate() override;

private:
    // IServicosDesenhista
    void MostraMensagem(const QString& texto) override;
    void MostraErro(const QString& texto) override;
    bool NomeArquivoGravar(const QString& pasta, QString& nome) override;
    bool NomeArquivoCarregar(const QString& pasta, QString& nome) override;
    void AbreMenu(const TPoint& ponto) override;
    void EditaPropriedades(TElementoDesenho& item) override;

    QToolButton* CriaFerramenta(QWidget* pai, const char* nome, int indice, const QString& dica, int x, int y);
    void SincronizaFerramentas();
    void AlteraNivelGrid(int passo);
    void RedimensionaDesenho(bool altura, bool cresce);

    TNucleoDesenhista m_nucleo;
    QButtonGroup* m_grupoFerramentas = nullptr;
    bool m_inspetorVisivel = true;
    int m_nivelGrid = 15;
    QSize m_tamanhoArea;
};
