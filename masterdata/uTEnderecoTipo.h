// An address type (1 Picking, 2 Pallet, others of the installation): a default capacity in
// cm³ and a display mask of its addresses (read, never written here).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class THistorico;

class TEnderecoTipo : public TPadrao
{
public:
    TEnderecoTipo() = default;
    TEnderecoTipo(int codigo, const QString& nome, int volumePadrao = 0)
        : FCodigo(codigo), FNome(nome), FVolumePadrao(volumePadrao)
    {
    }

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    int VolumePadrao() const { return FVolumePadrao; }
    void setVolumePadrao(int valor) { FVolumePadrao = valor; }

    // CdEnderecoTipo, NmEnderecoTipo, Mascara, VolumePadrao (0 when none) of every type.
    static TDataPacket ListarEnderecoTipo();
    // The type of that code; raises "Código do Tipo de Endereço inválido!" when there is none.
    static std::unique_ptr<TEnderecoTipo> PegarEnderecoTipo(int pCodigo);
    // NmEnderecoTipo, CdEnderecoTipo, VolumePadrao of the types whose code as text and name
    // match the LIKE patterns (escape "\"; blank: any; the name without letter case).
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);
    // The pattern of a name typed in a search: contained anywhere, "%", "_" and "\" plain.
    static QString FiltroNome(const QString& pNome);
    // The code of another type with this name (letter case ignored), 0 when there is none.
    static int OutroTipoComNome(const QString& pNome, int pCodigo);

    // Code 0: a new type with the largest code plus one; otherwise its name and capacity;
    // the audit row; one transaction. A name another type has is refused. Failures are
    // logged and raised behind "[TEnderecoTipo] ".
    void Salvar(THistorico& pHistorico);
    // Deletes the type with its audit row; refused while addresses have the type (and when
    // the database refuses for rows that refer to it) with "Operação inválida!\rExistem
    // vínculos que impedem a exclusão deste Tipo de Endereço.".
    static void Excluir(int pCodigo, THistorico& pHistorico);

    static QString MensagemNomeRepetido();

private:
    int FCodigo = 0;
    QString FNome;
    int FVolumePadrao = 0;
};
