#pragma once
#include <QFrame>

enum TChanfro { chNenhum, chElevado, chRebaixado };

// A panel of the window bases that paints its own frame the two ways the looks want it: a flat panel
// with a 1-pixel single border (look 0) or a raised 3-D panel in the button colour (look 1). Its
// contents keep `BordaInterna` pixels away from the frame. With `Forma` on it also shows the rounded
// light shape of the own look behind its contents.
class TPainelMoldura : public QFrame {
    Q_OBJECT
public:
    explicit TPainelMoldura(QWidget* pai = nullptr);

    QColor Cor() const { return m_cor; }
    void SetCor(const QColor& cor);
    bool BordaSimples() const { return m_bordaSimples; }
    void SetBordaSimples(bool simples);
    TChanfro ChanfroExterno() const { return m_chanfro; }
    void SetChanfroExterno(TChanfro chanfro);
    int BordaInterna() const { return m_bordaInterna; }
    void SetBordaInterna(int largura);
    bool Forma() const { return m_forma; }
    void SetForma(bool visivel, const QColor& cor = QColor());
    QColor CorForma() const { return m_corForma; }

    // The own look (0): the given colour, flat, single border, inner border 1. The desktop look (1):
    // the button colour, raised, no border, inner border 0.
    void PintaMoldura(int tipoFormulario, const QColor& corPropria);

    // Without a layout, the panel asks for room for the controls placed on it by hand, so a window
    // laid out around it never opens smaller than its contents.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void AtualizaMargens();

    QColor m_cor;
    QColor m_corForma;
    TChanfro m_chanfro = chNenhum;
    int m_bordaInterna = 0;
    bool m_bordaSimples = false;
    bool m_forma = false;
};
