/*
 * Collects occurrence lines in the run's list or, while a TDesvioOcorrencias lives, in that
 * object's list, chosen by a pointer that each thread has for itself.
 */
#include "model/comum/Ocorrencias.h"
#include "model/comum/NumerosTexto.h"

QStringList& ListaOcorrencias()
{
    static QStringList lista;
    return lista;
}

namespace {
thread_local QStringList* t_desvio = nullptr;
}

void RegistraOcorrencia(int codigo, const QString& texto)
{
    QStringList& lista = t_desvio ? *t_desvio : ListaOcorrencias();
    lista.append(CompletaComZeros(codigo, 3) + texto);
}

TDesvioOcorrencias::TDesvioOcorrencias()
    : m_anterior(t_desvio)
{
    t_desvio = &m_lista;
}

TDesvioOcorrencias::~TDesvioOcorrencias()
{
    // Nested diversions must end in reverse order, on the thread that created them, or the pointer
    // would be left on a destroyed list.
    t_desvio = m_anterior;
}
