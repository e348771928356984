#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QMenu;
class TJanelaVisualizacao;
class TMolduraPrevia;

// Where the "Mostra Prévia" check box sits: at the top (…Alto) or bottom (…Baixo), box at the left
// (alEsquerda…) or the right (alDireita…).
enum class TAlinhamentoCheckBox { alDireitaAlto, alDireitaBaixo, alEsquerdaAlto, alEsquerdaBaixo };

// A panel showing a picture fitted into a white framed area, with a check box that switches the
// preview off (a cross shows instead), and a right-click menu and double click that open the picture at
// full size. The panel keeps its own copy of what it shows (a picture handed in may be freed by its
// owner at once), and the full view, which holds a copy too, closes with the panel.
class TPreviaImagem : public QWidget {
    Q_OBJECT
public:
    explicit TPreviaImagem(QWidget* pai = nullptr);
    ~TPreviaImagem() override;

    void MostraImagem(const QImage& imagem, const QString& titulo);
    // Loads a picture file; a missing file changes nothing, an unreadable one raises the reading error.
    void CarregaArquivo(const QString& arquivo);
    void OcultaImagem();
    void MostraPrevia();
    void AbreVisualizacao();

    bool VisualizaPrevia() const;
    void SetVisualizaPrevia(bool valor);
    bool MostraCheckPrevia() const { return m_mostraCheck; }
    void SetMostraCheckPrevia(bool valor);
    TAlinhamentoCheckBox AlinhamentoCheckBox() const { return m_alinhamento; }
    void SetAlinhamentoCheckBox(TAlinhamentoCheckBox valor);
    bool PopUpImagem() const { return m_popUp; }
    void SetPopUpImagem(bool valor) { m_popUp = valor; }
    QString Texto() const;
    void SetTexto(const QString& texto);
    QString TextoMenu() const { return m_textoMenu; }
    void SetTextoMenu(const QString& texto);

    const QImage& Imagem() const { return m_imagem; }
    bool DesenhaImagem() const { return m_desenha; }
    QCheckBox* CheckBox() const { return m_check; }
    TMolduraPrevia* Moldura() const { return m_moldura; }
    // The area the picture is fitted into (inside the frame).
    QRect AreaPintura() const;
    QMenu* Menu() const { return m_menu.get(); }
    TJanelaVisualizacao* JanelaVisualizacao() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Arruma();
    void Pinta(QPainter& p);
    void MarcaPrevia(bool ligada);

    QCheckBox* m_check;
    TMolduraPrevia* m_moldura;
    std::unique_ptr<QMenu> m_menu;
    // A window of the preview's window (its Qt parent), freed with the preview.
    QPointer<TJanelaVisualizacao> m_janela;
    QImage m_imagem;
    QString m_titulo;
    QString m_textoMenu;
    TAlinhamentoCheckBox m_alinhamento = TAlinhamentoCheckBox::alEsquerdaAlto;
    bool m_mostraCheck = true;
    bool m_popUp = true;
    bool m_desenha = false;
};

// The name the window layouts use for the preview; it adds nothing.
using TVinhetariumPreviaImagem = TPreviaImagem;
