#pragma once
#include <QImage>
#include <QListWidget>

class TBitmap;

// A list whose items are a thumbnail with a caption centred under it. Each item keeps its thumbnail as
// a value in the item itself, so a thumbnail lives exactly as long as its item.
class TListImageBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListImageBox(QWidget* pai = nullptr);

    int TamanhoImagem() const { return m_tamanho; }
    void SetTamanhoImagem(int valor);
    int AlturaItem() const;

    void AdicionaImagem(const QString& legenda, const TBitmap* grafico);
    void TrocaImagem(int indice, const TBitmap* grafico);
    void TrocaTexto(int indice, const QString& legenda);
    QImage Miniatura(int indice) const;
    void RemoveImagem(int indice);
    void Limpa() { clear(); }

    // In icon mode: cells at least `larguraMinima` wide and wide enough for the longest caption, so no
    // caption runs into its neighbour, and a height of whole rows (at least one, never taller than the
    // list was), so no row shows cut in half.
    void AjustaGrade(int larguraMinima);

    // A thumbnail of the graphic for side T: white, with the graphic stretched into the whole of it
    // (its edge pixels kept on the thumbnail's edges); pixels of the graphic's key colour are left
    // unpainted when it is transparent.
    static QImage CriaMiniatura(const TBitmap* grafico, int lado);

private:
    int m_tamanho = 50;
};
