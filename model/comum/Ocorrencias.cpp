#include "model/comum/Ocorrencias.h"
#include "model/comum/Unidades.h"

QStringList& ListaOcorrencias()
{
    static QStringList lista;
    return lista;
}

void RegistraOcorrencia(int codigo, const QString& texto)
{
    ListaOcorrencias().append(CompletaComZeros(codigo, 3) + texto);
}
