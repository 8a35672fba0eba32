#ifndef ShadingControlModelInputWidgetH
#define ShadingControlModelInputWidgetH

#include <QWidget>

namespace Ui {
	class ShadingControlModelInputWidget;
}

namespace RM {
	class DIN4108_2Assessment;
	class ShadingControlModel;
}

/*! Input page of the shading control: constant or scheduled shading degree, or shading
	closed above a radiation intensity per orientation. While a DIN 4108-2 assessment with
	rule-based shading is active, the page shows the rule by which the run moves the shading
	instead (read-only, the limits only where the rule has them); the record stays as it is,
	for the user-defined mode. Accepted edits go straight into the record. */
class ShadingControlModelInputWidget : public QWidget {
	Q_OBJECT
public:
	ShadingControlModelInputWidget(QWidget * parent, RM::ShadingControlModel * model,
								   RM::DIN4108_2Assessment * assessment);
	~ShadingControlModelInputWidget() override;

	/*! Refreshes the page from its records. */
	void updateInput();
	/*! What the page shows of the assessment's rule, line by line (the limits with their
		labels); empty while the shading control model decides. */
	QString assessmentRuleText() const;

public slots:
	/*! The assessment's shading control type changed (the settings page stored it): shows
		the shading that type gives. */
	void updateShadingControl(int shadingControlType);

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_lineEditMaxRadIntensityHor_editingFinished();
	void on_lineEditMaxRadIntensityWest_editingFinished();
	void on_lineEditMaxRadIntensitySouth_editingFinished();
	void on_lineEditMaxRadIntensityEast_editingFinished();
	void on_lineEditMaxRadIntensityNorth_editingFinished();

private:
	/*! The page for the assessment with this shading control type: its rule, or the record
		where the type leaves the shading to the model. */
	void showShading(int shadingControlType);
	/*! Stacked page and schedule editability of a model type; other types change nothing. */
	void showType(int type);

	Ui::ShadingControlModelInputWidget *	m_ui;
	RM::ShadingControlModel *				m_model;
	RM::DIN4108_2Assessment *				m_assessment;
};

#endif // ShadingControlModelInputWidgetH
