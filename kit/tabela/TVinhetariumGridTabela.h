#pragma once
#include "kit/tabela/TGridTabela.h"

// The table of the dialogs: no indicator column and all rows white.
class TVinhetariumGridTabela : public TGridTabela {
    Q_OBJECT
public:
    explicit TVinhetariumGridTabela(QTableWidget* grade, QObject* dono = nullptr) : TGridTabela(grade, dono)
    {
        AtivaIndicador(false);
        CorLinha1 = Qt::white;
        CorLinha2 = Qt::white;
    }
};
