/*
 * Materials table model: the model reads the database's material map in id order through rowItem.
 * Columns 2 to 9 show name, category, rho, cT, lambda, mu, the water content at 80 % relative
 * humidity and the last sorption-isotherm value. A new material carries only an encoded
 * placeholder name.
 */
#include "MaterialDBModel.h"
#include "DBEditFieldHelpers.h"

#include <RM_Database.h>
#include <RM_ValueChecks.h>

MaterialDBModel::MaterialDBModel(QObject * parent, RM::Database * db) :
	DBTableModel(parent, db, RM::Database::T_Materials)
{
}


int MaterialDBModel::itemCount() const {
	return int(m_db->m_materials.size());
}


const RM::AbstractDatabaseItem * MaterialDBModel::itemAt(int row) const {
	return rowItem(m_db->m_materials, row);
}


bool MaterialDBModel::itemValid(int row) const {
	return rowItem(m_db->m_materials, row)->isValid();
}


QStringList MaterialDBModel::invalidReasons(int row) const {
	return reasonList(RM::materialProblems(*rowItem(m_db->m_materials, row)));
}

QString MaterialDBModel::cellText(int row, int column) const {
	const RM::Material & mat = *rowItem(m_db->m_materials, row);
	const std::vector<double> & rh = mat.m_sorptionIsotherm.x();
	const std::vector<double> & w = mat.m_sorptionIsotherm.y();
	switch (column) {
		case 2: return mat.name();
		case 3: return RM::Material::categoryName(mat.m_category);
		// %L1 formats with the locale's separators. With zero decimals in an English locale,
		// 1800.4 shows as "1,800".
		case 4: return QString("%L1").arg(mat.m_rho, 0, 'f', 0);
		case 5: return QString("%L1").arg(mat.m_cT, 0, 'f', 0);
		case 6: return QString("%L1").arg(mat.m_lambda, 0, 'f', 4);
		case 7: return QString("%L1").arg(mat.m_mu, 0, 'f', 0);
		case 8:
			// only a point at exactly 80 % relative humidity counts
			for (std::size_t i = 0; i < rh.size() && i < w.size(); ++i)
				if (rh[i] == 0.8)
					return QString("%L1").arg(w[i], 0, 'f', 1);
			return QString();
		case 9:
			// The last isotherm value is shown only for a curve of three or more points; shorter
			// curves leave the cell empty.
			if (w.size() < 3)
				return QString();
			return QString("%L1").arg(w.back(), 0, 'f', 1);
		default: return QString();
	}
}


QString MaterialDBModel::headerText(int column) const {
	switch (column) {
		case 0: return tr("Id");
		case 2: return tr("Name");
		case 3: return tr("Category");
		case 4: return tr("rho [kg/m3]");
		case 5: return tr("cT [J/kgK]");
		case 6: return tr("lambda [W/mK]");
		case 7: return tr("mu [---]");
		case 8: return tr("w80 [kg/m3]");
		case 9: return tr("wsat [kg/m3]");
		default: return QString();
	}
}


unsigned int MaterialDBModel::createItem() {
	RM::Material mat;
	// The placeholder name is stored as an encoded name, like the names the edit panel writes per
	// language.
	mat.setEncodedName(NEW_MATERIAL_NAME);
	return m_db->addMaterial(mat, 0);
}


void MaterialDBModel::eraseItem(unsigned int id) {
	m_db->removeMaterial(id);
}
