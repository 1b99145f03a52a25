// The reason a returnable box was withdrawn (tbCaixaMotivoRetirada).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class THistorico;

class TCaixaMotivoRetirada : public TPadrao
{
public:
    TCaixaMotivoRetirada() = default;
    TCaixaMotivoRetirada(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // cdCaixaMotivoRetirada, nmCaixaMotivoRetirada of the reasons whose code (as text) and
    // name match the texts as LIKE patterns as they come (trimmed; blank matches anything),
    // by name.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);

    // The name trimmed; refused (behind "[TCaixaMotivoRetirada] ") when blank or when another
    // reason has it. Then, in one transaction, inserts (code 0: the largest code plus one) or
    // renames, and writes the audit row. A failure keeps the code held before.
    void Salvar(THistorico& pHistorico);
    // Deletes the reason with its audit row; a reason that boxes refer to is refused with
    // "Operação inválida!\rExistem vínculos que impedem a exclusão deste Motivo.".
    static void Excluir(int pCodigo, THistorico& pHistorico);

private:
    int FCodigo = 0;
    QString FNome;
};
