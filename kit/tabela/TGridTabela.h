#pragma once
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>
#include <vector>

class QAbstractItemDelegate;

// Turns a QTableWidget into a small table: columns are addressed by a stable id (their position when
// the titles were set, kept while the user drags titles around), data rows are numbered from 1 under
// the title row, each row may carry an object, columns may be text, check-box or number columns, a
// click on a title sorts by it (a second click reverses), rows alternate two colours and an optional
// indicator marks the current row. The controller is attached to an existing grid and gives back what
// it changed when it is destroyed; the grid must outlive it.
//
// A row's object is a value (QVariant) the caller chooses, typically a handle or a pointer it owns;
// the table never frees it. An emptied or cleared row drops its object, and a blank row has none.
class TGridTabela : public QObject {
    Q_OBJECT
public:
    enum TTipoColuna { tcTexto = 0, tcCheckBox = 1, tcNumero = 2, tcSomenteLeitura = 3 };
    // Check-box cells are cells whose text is exactly this many blanks.
    static const QString CheckMarcado; // 11 blanks
    static const QString CheckLimpo;   // 17 blanks

    // The controller is not a child of the grid: a child would be destroyed only after the grid had
    // stopped being a table. Give it the dialog as owner, or keep it in a member.
    explicit TGridTabela(QTableWidget* grade, QObject* dono = nullptr);
    ~TGridTabela() override;

    QTableWidget* Grade() const { return m_grade.data(); }

    // --- columns ---
    void DefineColunas(const QStringList& titulos);
    void AdicionaTipoColuna(int id, int tipo);
    int TipoColuna(int id) const;
    bool ColunaNumerica(int id) const { return TipoColuna(id) == tcNumero; }
    // Grid column index (position on screen, from 0) and id.
    int IdColuna(int indice) const;
    int IndiceColuna(int id) const;
    int LarguraColuna(int id) const;
    void DefineLarguraColuna(int id, int largura);
    void AjustaColunaRestante(int id);
    int NumeroColunas() const;
    // Moves the column at grid index `de` to grid index `para`; ids, widths and cells go with it.
    void MoveColuna(int de, int para);
    void AtivaIndicador(bool ativa);
    bool Indicador() const { return m_indicador; }

    // --- rows ---
    int NumeroLinhas() const;
    void AdicionaLinha(const QStringList& valores);
    void RemoveLinha(int n);
    void RemoveLinhaAtual();
    void Limpa();
    QVariant ObjetoLinha(int n) const;
    void DefineObjetoLinha(int n, const QVariant& objeto);
    QString Celula(int id, int n) const;
    void DefineCelula(int id, int n, const QString& texto);
    QString CelulaAtual(int id) const;
    int LinhaAtual() const; // data row of the grid's current row, 0 when none

    // --- editing and sorting ---
    void HabilitaEdicao();
    bool EdicaoHabilitada() const { return m_edicao; }
    bool PodeEditar(int id) const;
    void Ordena(int id);
    void OrdenaPorColuna(int id, bool mantem);
    const QList<int>& ChavesOrdenacao() const { return m_chaves; }
    // Compares two cells of a column of the given kind: negative, zero or positive.
    static int ComparaCelulas(const QString& a, const QString& b, bool numerica);
    int ComparaLinhas(int linhaA, int linhaB) const;

    // --- batches ---
    void IniciaAtualizacao();
    void FinalizaAtualizacao();
    bool EmAtualizacao() const { return m_lote; }

    // --- look ---
    QColor CorLinha1 = QColor(0xFF, 0xFF, 0xFF);
    QColor CorLinha2 = QColor(0xD5, 0xEF, 0xFF); // 0xFFEFD5 as blue, green, red
    // The background a data row (from 1) gets when it is not the current one.
    QColor CorFundoLinha(int n) const { return n % 2 == 1 ? CorLinha1 : CorLinha2; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct TOperacao {
        enum { Adiciona, Remove, Limpa, DefineObjeto } tipo;
        QStringList valores;
        int linha = 0;
        QVariant objeto;
    };
    void AlternaCheck(int linhaGrade, int colunaGrade);
    void EsqueceOrdem() { m_chaves.clear(); }
    void InverteOrdem();
    void Reordena(const std::vector<int>& origens);
    void OrdenaLinhas();
    void AtualizaIndicador();
    void AplicaAdiciona(const QStringList& valores);
    void AplicaRemove(int n);
    void AplicaLimpa();
    void AplicaDefineObjeto(int n, const QVariant& objeto);
    void LimpaLinhaGrade(int linhaGrade);

    // Guarded: when the grid goes first (an owner deleting its children in creation order), there is
    // nothing left to give back.
    QPointer<QTableWidget> m_grade;
    const QObject* m_gradeFiltrada = nullptr; // compared only, never used
    QAbstractItemDelegate* m_delegadoAnterior;
    QAbstractItemDelegate* m_delegado;
    int m_gatilhosAnteriores;
    int m_comportamentoAnterior;
    int m_modoAnterior;
    bool m_cabecalhoVerticalAnterior;
    bool m_secoesMoveisAnterior;
    bool m_indicador = false;
    bool m_edicao = false;
    bool m_lote = false;
    bool m_preenchida = false;
    std::vector<QVariant> m_objetos; // one per grid row
    QList<int> m_chaves;
    QList<QPair<int, int>> m_tipos; // (id, kind)
    std::vector<TOperacao> m_fila;
    int m_linhasFila = 0;
};
