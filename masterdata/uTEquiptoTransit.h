// Transit equipment: the mobile carriers of separation boxes, each with a name, a capacity
// in boxes and the box type it carries.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class TCaixaTipo;
class TEtiquetaEndereco;
class THistorico;

class TEquiptoTransit : public TPadrao
{
public:
    // A new equipment: code 0, no box type.
    TEquiptoTransit();
    TEquiptoTransit(int cCdEquipto, const QString& cNmEquipto, int cQtdeCxa,
                    std::unique_ptr<TCaixaTipo> cCdCaixaTipo);
    ~TEquiptoTransit() override;
    TEquiptoTransit(const TEquiptoTransit&) = delete;
    TEquiptoTransit& operator=(const TEquiptoTransit&) = delete;

    int CdEquipto() const { return FCdEquipto; }
    void setCdEquipto(int valor) { FCdEquipto = valor; }
    const QString& NmEquipto() const { return FNmEquipto; }
    void setNmEquipto(const QString& valor) { FNmEquipto = valor; }
    // Capacity in boxes.
    int QtdeCxa() const { return FQtdeCxa; }
    void setQtdeCxa(int valor) { FQtdeCxa = valor; }
    // The box type carried (null when none).
    const TCaixaTipo* CdCaixaTipo() const { return FCdCaixaTipo.get(); }
    // Keeps the new box type (the one held before goes).
    void setCdCaixaTipo(std::unique_ptr<TCaixaTipo> valor);

    // The equipment of that code with its box type; logs
    // "[TEquiptoTransit] Equipamento Transitável não encontrado!" and raises
    // "Equipamento Transitável não encontrado!" when there is none (or its box type is gone).
    static std::unique_ptr<TEquiptoTransit> Pesquisar(int pCdEquipto, const QString& pNmEquipto = {});
    // CdEquipto, NmEquipto, QtdeCxa and every box-type column of the equipment of that code
    // (0: every code) whose name matches the LIKE pattern pNmEquipto (empty: every name), by
    // code. An equipment whose box type row is missing is not listed.
    static TDataPacket Lista(int pCdEquipto, const QString& pNmEquipto);
    // The pattern that finds the names containing the text ("%", "_" and "\" plain).
    static QString FiltroNome(const QString& pNome);
    // A code typed in a field: a text that is no number counts as 0.
    static int CodigoDoTexto(const QString& pTexto);

    // Refused, behind "[TEquiptoTransit] ", without a name, with a capacity of 0 or less, or
    // without a box type above 0 (and a name longer than its column). Then, in one
    // transaction, inserts (code 0: the largest code plus two, 1 for the first) or updates
    // the equipment and writes the audit row with its code, which the object takes. A
    // failure rolls back, keeps the code held before and is raised behind the class name.
    void Salvar(THistorico& pHistorico);
    // Deletes the equipment in one transaction, without audit row. Any failure (nothing
    // deleted included) rolls back and raises
    // "Erro na operação!\rNão foi possível exluir o Equipamento Transitável!".
    static void Excluir(int pCdEquipto, THistorico& pHistorico);
    // Whether the volume's products have a total cut quantity above 0.
    static bool CheckSeparacao(qint64 pCdVolume);

    // The equipment's identification label, medium product label: the code typed (a text
    // that is no number counts as 0) without leading zeros as the large text, the same
    // number in nine digits as the bar code, and the name as the small line.
    static std::unique_ptr<TEtiquetaEndereco> Etiqueta(const QString& pCodigo, const QString& pNome);

    // The longest name the table holds.
    static constexpr int TamanhoNome = 255;

private:
    int FCdEquipto = 0;
    QString FNmEquipto;
    int FQtdeCxa = 0;
    std::unique_ptr<TCaixaTipo> FCdCaixaTipo;
};
