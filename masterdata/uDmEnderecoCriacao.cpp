// TdmEndereco: the statements of the address window's range save and creation of addresses.
#include "frame/uDmCadastroGeral.h"
#include "masterdata/uDmEndereco.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

TDataPacket TdmEndereco::EnderecosEntre(const QString& pMenor, const QString& pMaior)
{
    // BETWEEN includes both ends and compares as text, so "10" comes before "9". Bounds given in
    // reverse order find nothing, and the rows have no set order.
    return TDmCadastroGeral::Modulo().Pegar(
        u"SELECT CdEndereco, NmEndereco FROM TbEndereco WHERE NmEndereco BETWEEN :pMenor AND :pMaior"_s,
        {TextoSql(pMenor), TextoSql(pMaior)});
}

int TdmEndereco::AlterarVolume(const QString& pEndereco, int pVolume)
{
    // Found by code text, not by key; 0 means no address has it.
    return TDmCadastroGeral::Modulo().Salvar(
        u"UPDATE TbEndereco SET Volume = :pVolume WHERE NmEndereco = :pEndereco"_s,
        {pVolume, TextoSql(pEndereco)});
}
