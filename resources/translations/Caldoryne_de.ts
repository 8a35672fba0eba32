<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1 %2</source>
        <translation>Über %1 %2</translation>
    </message>
</context>
<context>
    <name>AbstractDatabaseItem</name>
    <message>
        <source>Names cannot hold the character U+%1: the database and project files cannot store it (control characters other than tab and line break).</source>
        <translation>Namen können das Zeichen U+%1 nicht enthalten: Die Datenbank- und Projektdateien können es nicht speichern (Steuerzeichen außer Tabulator und Zeilenumbruch).</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsInputWidget</name>
    <message>
        <source>Advanced Calculation Settings</source>
        <translation>Erweiterte Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>Solver parameters</source>
        <translation>Parameter des Lösers</translation>
    </message>
    <message>
        <source>Enable moisture balance calculation</source>
        <translation>Feuchtebilanz berechnen</translation>
    </message>
    <message>
        <source>Initial temperature of room and constructions [°C]:</source>
        <translation>Anfangstemperatur von Raum und Konstruktionen [°C]:</translation>
    </message>
    <message>
        <source>Initial relative humidity in room and constructions [%]:</source>
        <translation>Relative Anfangsfeuchte in Raum und Konstruktionen [%]:</translation>
    </message>
    <message>
        <source>Convective fraction of solar loads [0...100%]:</source>
        <translation>Konvektiver Anteil der solaren Lasten [0...100%]:</translation>
    </message>
    <message>
        <source>Convective fraction of internal loads [0..100%]:</source>
        <translation>Konvektiver Anteil der inneren Lasten [0..100%]:</translation>
    </message>
    <message>
        <source>Output options (project independent)</source>
        <translation>Ausgabeoptionen (projektunabhängig)</translation>
    </message>
    <message>
        <source>Evaluate thermal comfort criteria independent of occupancy</source>
        <translation>Behaglichkeitskriterien unabhängig von der Belegung auswerten</translation>
    </message>
    <message>
        <source>Normalize results by floor area</source>
        <translation>Ergebnisse auf die Grundfläche beziehen</translation>
    </message>
    <message>
        <source>Please enter a percentage (%L1 .. %L2 %)!</source>
        <translation>Bitte geben Sie einen Prozentwert ein (%L1 .. %L2 %)!</translation>
    </message>
    <message>
        <source>Please enter an initial temperature in [C] (%L1 .. %L2)!</source>
        <translation>Bitte geben Sie eine Anfangstemperatur in [C] ein (%L1 .. %L2)!</translation>
    </message>
    <message>
        <source>Please enter a relative humidity as percentage (%L1 .. %L2 %)!</source>
        <translation>Bitte geben Sie eine relative Feuchte in Prozent ein (%L1 .. %L2 %)!</translation>
    </message>
</context>
<context>
    <name>ButtonBar</name>
    <message>
        <source>Change currently used language.</source>
        <translation>Ändert die verwendete Sprache.</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Please restart the program to activate the selected language!</source>
        <translation>Bitte starten Sie das Programm neu, um die gewählte Sprache zu aktivieren!</translation>
    </message>
</context>
<context>
    <name>CalculationInputWidget</name>
    <message>
        <source>Room Dimensions and Thermal Storage Properties</source>
        <translation>Raumabmessungen und thermische Speichereigenschaften</translation>
    </message>
    <message>
        <source>Internal net area [m&lt;sup&gt;2&lt;/sup&gt;]:</source>
        <translation>Netto-Grundfläche innen [m&lt;sup&gt;2&lt;/sup&gt;]:</translation>
    </message>
    <message>
        <source>Internal net height [m]:</source>
        <translation>Lichte Raumhöhe [m]:</translation>
    </message>
    <message>
        <source>Volume [m&lt;sup&gt;3&lt;/sup&gt;]:</source>
        <translation>Volumen [m&lt;sup&gt;3&lt;/sup&gt;]:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Additional thermal storage mass [kg]:</source>
        <translation>Zusätzliche thermische Speichermasse [kg]:</translation>
    </message>
    <message>
        <source>Specific heat capacity [J/kgK]:</source>
        <translation>Spezifische Wärmekapazität [J/kgK]:</translation>
    </message>
    <message>
        <source>Location and Climate</source>
        <translation>Standort und Klima</translation>
    </message>
    <message>
        <source>Show/hides the advanced climate data options.</source>
        <translation>Zeigt/verbirgt die erweiterten Klimadaten-Optionen.</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>DIN 4108-2</source>
        <translation>DIN 4108-2</translation>
    </message>
    <message>
        <source>Albedo (for calculation of diffuse radiation)  [0..1]:</source>
        <translation>Albedo (für diffuse Strahlung)  [0..1]:</translation>
    </message>
    <message>
        <source>Area must be a size in [m&lt;sup&gt;2&lt;/sup&gt;] from %L1 up to %L2.</source>
        <translation>Die Fläche muss eine Größe in [m&lt;sup&gt;2&lt;/sup&gt;] von %L1 bis %L2 sein.</translation>
    </message>
    <message>
        <source>Height must be a size in [m] from %L1 up to %L2.</source>
        <translation>Die Höhe muss eine Größe in [m] von %L1 bis %L2 sein.</translation>
    </message>
    <message>
        <source>Thermal storage mass must be a value between %L1 and %L2 kg.</source>
        <translation>Die thermische Speichermasse muss ein Wert zwischen %L1 und %L2 kg sein.</translation>
    </message>
    <message>
        <source>Thermal storage capacity must be a value between %L1 and %L2 J/kgK.</source>
        <translation>Die spezifische Wärmekapazität muss ein Wert zwischen %L1 und %L2 J/kgK sein.</translation>
    </message>
    <message>
        <source>Albedo must be a number between %L1 and %L2.</source>
        <translation>Die Albedo muss eine Zahl zwischen %L1 und %L2 sein.</translation>
    </message>
    <message>
        <source>Error loading climatic data</source>
        <translation>Fehler beim Laden der Klimadaten</translation>
    </message>
    <message>
        <source>Could not load the climate data file &apos;%1&apos;:
%2

See the error log &apos;%3&apos; for details.</source>
        <translation>Die Klimadatendatei &apos;%1&apos; konnte nicht geladen werden:
%2

Einzelheiten stehen im Fehlerprotokoll &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>City/Country</source>
        <translation>Ort/Land</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>On reading, the radiation of 1 hour lay outside what the sun delivers and was repaired (the program log names the hour).</source>
        <translation>Beim Einlesen lag die Strahlung von 1 Stunde außerhalb dessen, was die Sonne liefern kann, und wurde korrigiert (das Programmprotokoll nennt die Stunde).</translation>
    </message>
    <message>
        <source>On reading, the radiation of %1 hours lay outside what the sun delivers and was repaired (the program log names the hours).</source>
        <translation>Beim Einlesen lag die Strahlung von %1 Stunden außerhalb dessen, was die Sonne liefern kann, und wurde korrigiert (das Programmprotokoll nennt die Stunden).</translation>
    </message>
</context>
<context>
    <name>CaldoryneApplication</name>
    <message>
        <source>Program error</source>
        <translation>Programmfehler</translation>
    </message>
    <message>
        <source>An action ended with an unexpected error:
%1

The project is still open; saving it under a new name keeps the last version unchanged.</source>
        <translation>Eine Aktion endete mit einem unerwarteten Fehler:
%1

Das Projekt ist weiterhin geöffnet; unter einem neuen Namen gespeichert bleibt die letzte Fassung unverändert.</translation>
    </message>
</context>
<context>
    <name>ChartDemoModels</name>
    <message>
        <source>Synthetic year</source>
        <translation>Synthetisches Jahr</translation>
    </message>
    <message>
        <source>Outside air</source>
        <translation>Außenluft</translation>
    </message>
    <message>
        <source>Heating load</source>
        <translation>Heizlast</translation>
    </message>
    <message>
        <source>Temperature [$unit]</source>
        <translation>Temperatur [$unit]</translation>
    </message>
    <message>
        <source>Heating load [$unit]</source>
        <translation>Heizlast [$unit]</translation>
    </message>
    <message>
        <source>Temperature profile</source>
        <translation>Temperaturverlauf</translation>
    </message>
    <message>
        <source>Layer boundaries</source>
        <translation>Schichtgrenzen</translation>
    </message>
    <message>
        <source>Thermal resistance from inside</source>
        <translation>Wärmedurchlasswiderstand von innen</translation>
    </message>
    <message>
        <source>Resistance [$unit]</source>
        <translation>Widerstand [$unit]</translation>
    </message>
    <message>
        <source>Position [$unit]</source>
        <translation>Position [$unit]</translation>
    </message>
    <message>
        <source>Monthly energy</source>
        <translation>Monatliche Energie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Energy [$unit]</source>
        <translation>Energie [$unit]</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Temperatures in a wall corner</source>
        <translation>Temperaturen in einer Wandecke</translation>
    </message>
    <message>
        <source>Distance from the corner [$unit]</source>
        <translation>Abstand von der Ecke [$unit]</translation>
    </message>
    <message>
        <source>Height [$unit]</source>
        <translation>Höhe [$unit]</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Stütze</translation>
    </message>
    <message>
        <source>Floor plan</source>
        <translation>Grundriss</translation>
    </message>
</context>
<context>
    <name>ConfirmationMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht wieder anzeigen</translation>
    </message>
</context>
<context>
    <name>ConstructionDBModel</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>U [W/m2K]</source>
        <translation>U [W/m2K]</translation>
    </message>
</context>
<context>
    <name>ConstructionDBWidget</name>
    <message>
        <source>Construction Types</source>
        <translation>Konstruktionstypen</translation>
    </message>
    <message>
        <source>Adds a new construction type.</source>
        <translation>Fügt einen neuen Konstruktionstyp hinzu.</translation>
    </message>
    <message>
        <source>Removes the currently selected construction type.</source>
        <translation>Entfernt den ausgewählten Konstruktionstyp.</translation>
    </message>
</context>
<context>
    <name>ConstructionEditWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Construction Definition</source>
        <translation>Konstruktionsdefinition</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Number of layers:</source>
        <translation>Anzahl der Schichten:</translation>
    </message>
    <message>
        <source>Outside/Other side</source>
        <translation>Außen/Andere Seite</translation>
    </message>
    <message>
        <source>Room side</source>
        <translation>Raumseite</translation>
    </message>
    <message>
        <source>U-Value (assuming standard heat transfer coefficients) [W/m&lt;sup&gt;2&lt;/sup&gt;K]:</source>
        <translation>U-Wert (mit Standard-Wärmeübergangskoeffizienten) [W/m&lt;sup&gt;2&lt;/sup&gt;K]:</translation>
    </message>
    <message>
        <source>Thermal storage mass [kg/m&lt;sup&gt;2&lt;/sup&gt;] / storage capacity [kJ/m&lt;sup&gt;2&lt;/sup&gt;]:</source>
        <translation>Thermische Speichermasse [kg/m&lt;sup&gt;2&lt;/sup&gt;] / Speicherkapazität [kJ/m&lt;sup&gt;2&lt;/sup&gt;]:</translation>
    </message>
    <message>
        <source>Export as Hygrell model...</source>
        <translation>Als Hygrell-Modell exportieren...</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Width [m]</source>
        <translation>Dicke [m]</translation>
    </message>
    <message>
        <source>rho [kg/m3]</source>
        <translation>rho [kg/m3]</translation>
    </message>
    <message>
        <source>cT [J/kgK]</source>
        <translation>cT [J/kgK]</translation>
    </message>
    <message>
        <source>lambda [W/mK]</source>
        <translation>lambda [W/mK]</translation>
    </message>
    <message>
        <source>&lt;select material&gt;</source>
        <translation>&lt;Material wählen&gt;</translation>
    </message>
    <message>
        <source>Select construction file</source>
        <translation>Konstruktionsdatei wählen</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Could not create subdirectories for export.</source>
        <translation>Unterverzeichnisse für den Export konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Files written before the error:</source>
        <translation>Vor dem Fehler geschriebene Dateien:</translation>
    </message>
    <message>
        <source>Export complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Created construction file &apos;%1&apos; and the following material files:</source>
        <translation>Konstruktionsdatei &apos;%1&apos; und die folgenden Materialdateien wurden erstellt:</translation>
    </message>
    <message>
        <source>Width [m] of layer %1</source>
        <translation>Dicke [m] der Schicht %1</translation>
    </message>
    <message>
        <source>construction type</source>
        <translation>Konstruktionstyp</translation>
    </message>
    <message>
        <source>Error during export:
%1
See the log file &apos;%2&apos; for details.</source>
        <translation>Fehler beim Export:
%1
Details stehen in der Protokolldatei &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>ConstructionSolver</name>
    <message>
        <source>Construction type with Id &apos;%1&apos; has no layers.</source>
        <translation>Konstruktionstyp mit Id &apos;%1&apos; hat keine Schichten.</translation>
    </message>
    <message>
        <source>Construction type with Id &apos;%1&apos; has %2 layer thicknesses but %3 layer materials.</source>
        <translation>Konstruktionstyp mit Id &apos;%1&apos; hat %2 Schichtdicken, aber %3 Schichtmaterialien.</translation>
    </message>
    <message>
        <source>Layer #%1 has a width of %2 m, but layer widths must be greater than 0.</source>
        <translation>Schicht #%1 hat eine Dicke von %2 m, Schichtdicken müssen aber größer als 0 sein.</translation>
    </message>
    <message>
        <source>Material with Id &apos;%1&apos; not defined.</source>
        <translation>Material mit Id &apos;%1&apos; ist nicht definiert.</translation>
    </message>
    <message>
        <source>Material &apos;%1&apos; not parametrized for moisture calculation.</source>
        <translation>Material &apos;%1&apos; ist nicht für die Feuchteberechnung parametriert.</translation>
    </message>
    <message>
        <source>Material &apos;%1&apos; needs a thermal conductivity, density and heat capacity above 0.</source>
        <translation>Material &apos;%1&apos; benötigt Wärmeleitfähigkeit, Rohdichte und Wärmekapazität größer als 0.</translation>
    </message>
    <message>
        <source>Material &apos;%1&apos; needs a vapour diffusion resistance factor above 0.</source>
        <translation>Material &apos;%1&apos; benötigt eine Wasserdampf-Diffusionswiderstandszahl größer als 0.</translation>
    </message>
    <message>
        <source>User materials carry no moisture data (sorption isotherm); switch the moisture balance off or use a built-in material.</source>
        <translation>Benutzermaterialien haben keine Feuchtedaten (Sorptionsisotherme); schalten Sie die Feuchtebilanz ab oder verwenden Sie ein mitgeliefertes Material.</translation>
    </message>
</context>
<context>
    <name>ConstructionTableDelegate</name>
    <message>
        <source>Enter an angle from %L1 to %L2 degrees.</source>
        <translation>Geben Sie einen Winkel von %L1 bis %L2 Grad ein.</translation>
    </message>
</context>
<context>
    <name>ConstructionTableModel</name>
    <message>
        <source> 0 - Horizontal</source>
        <translation> 0 - Horizontal</translation>
    </message>
    <message>
        <source>45 - Tilted</source>
        <translation>45 - Geneigt</translation>
    </message>
    <message>
        <source>90 - Vertical</source>
        <translation>90 - Senkrecht</translation>
    </message>
    <message>
        <source>Outside construction</source>
        <translation>Außenbauteil</translation>
    </message>
    <message>
        <source>Inside construction</source>
        <translation>Innenbauteil</translation>
    </message>
    <message>
        <source>Construction to fixed-temperature zone</source>
        <translation>Bauteil zu Zone fester Temperatur</translation>
    </message>
    <message>
        <source>%L1 - North</source>
        <translation>%L1 - Nord</translation>
    </message>
    <message>
        <source>%L1 - North-East</source>
        <translation>%L1 - Nordost</translation>
    </message>
    <message>
        <source>%L1 - East</source>
        <translation>%L1 - Ost</translation>
    </message>
    <message>
        <source>%L1 - South-East</source>
        <translation>%L1 - Südost</translation>
    </message>
    <message>
        <source>%L1 - South</source>
        <translation>%L1 - Süd</translation>
    </message>
    <message>
        <source>%L1 - South-West</source>
        <translation>%L1 - Südwest</translation>
    </message>
    <message>
        <source>%L1 - West</source>
        <translation>%L1 - West</translation>
    </message>
    <message>
        <source>%L1 - North-West</source>
        <translation>%L1 - Nordwest</translation>
    </message>
    <message>
        <source>&lt;unknown window type&gt;</source>
        <translation>&lt;unbekannter Fenstertyp&gt;</translation>
    </message>
    <message>
        <source>&lt;unknown shading type&gt;</source>
        <translation>&lt;unbekannter Verschattungstyp&gt;</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The construction type to be used. If the construction type is not selected the wall/roof is not considered in the simulation and all other construction inputs are disabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Der zu verwendende Konstruktionstyp. Ist kein Konstruktionstyp gewählt, wird die Wand/das Dach in der Simulation nicht berücksichtigt und alle weiteren Eingaben zur Konstruktion sind gesperrt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Construction type</source>
        <translation>Bauteilart</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The type of the construction; outside wall/roof, inside construction, wall to conditioned zone[m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Art des Bauteils: Außenwand/Dach, Innenbauteil, Wand zu konditionierter Zone[m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Area [m2]</source>
        <translation>Fläche [m2]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The total wall/roof area including the windows in [m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die gesamte Wand-/Dachfläche einschließlich der Fenster in [m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Orientation [deg]</source>
        <translation>Orientierung [Grad]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The orientation of the wall/roof in degrees starting north with 0 degrees.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Orientierung der Wand/des Daches in Grad, beginnend mit 0 Grad im Norden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inclination [deg]</source>
        <translation>Neigung [Grad]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The inclination of the construction in degrees: 0 - flat roof, 90 - wall.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Neigung des Bauteils in Grad: 0 - Flachdach, 90 - Wand.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The window type used in the construction (if any).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Der im Bauteil verwendete Fenstertyp (falls vorhanden).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Window area [m2]</source>
        <translation>Fensterfläche [m2]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The total window area (the sum of the areas of all windows, if several windows are in the same wall.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die gesamte Fensterfläche (die Summe der Flächen aller Fenster, wenn mehrere Fenster in derselben Wand liegen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Shading type</source>
        <translation>Verschattungstyp</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The type of shading used for the window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Art der Verschattung des Fensters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Absorption coefficient for short wave radiation on outside surface.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Absorptionsgrad der Außenoberfläche für kurzwellige Strahlung.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rse [m2K/W]</source>
        <translation>Rse [m2K/W]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Surface heat transfer coefficient on outside (convective and radiative).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Wärmeübergangswiderstand außen (konvektiv und Strahlung).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rsi [m2K/W]</source>
        <translation>Rsi [m2K/W]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Surface heat transfer coefficient coefficient on room side (convective and radiative).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Wärmeübergangswiderstand raumseitig (konvektiv und Strahlung).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Opposite room temperature [C]</source>
        <translation>Temperatur im Nachbarraum [C]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Temperature in room on the opposite side of this construction.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Temperatur im Raum auf der anderen Seite dieses Bauteils.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;unknown construction type&gt; [%1]</source>
        <translation>&lt;unbekannter Konstruktionstyp&gt; [%1]</translation>
    </message>
    <message>
        <source>The construction type with id %1 is not in the database. Choose another construction type, or import a database that holds it.</source>
        <translation>Der Konstruktionstyp mit der Id %1 ist nicht in der Datenbank. Wählen Sie einen anderen Konstruktionstyp oder importieren Sie eine Datenbank, die ihn enthält.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a temperature nor an existing climate data file (looked for &apos;%2&apos;).</source>
        <translation>&apos;%1&apos; ist weder eine Temperatur noch eine vorhandene Klimadatendatei (gesucht wurde &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>The opposite room temperature must be a value from %L1 to %L2 C.</source>
        <translation>Die Temperatur des Nachbarraums muss ein Wert von %L1 bis %L2 C sein.</translation>
    </message>
    <message>
        <source>The window area of %1 m2 is larger than the surface&apos;s %2 m2: the surface was enlarged to %1 m2. Type its area to change it.</source>
        <translation>Die Fensterfläche von %1 m2 ist größer als die %2 m2 der Fläche: Die Fläche wurde auf %1 m2 vergrößert. Geben Sie ihre Fläche ein, um das zu ändern.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be kept as typed: its &apos;..&apos; follows a linked or missing folder, so that the name kept, &apos;%2&apos;, would not open the file the system opens for &apos;%1&apos;. Type the name without that folder.</source>
        <translation>&apos;%1&apos; kann nicht wie eingegeben behalten werden: sein &apos;..&apos; folgt auf einen verknüpften oder fehlenden Ordner, sodass der behaltene Name &apos;%2&apos; nicht die Datei öffnen würde, die das System für &apos;%1&apos; öffnet. Geben Sie den Namen ohne diesen Ordner ein.</translation>
    </message>
    <message>
        <source>Surfaces with inclination angle &lt; %L1 degree are considered as horizontal surfaces.</source>
        <translation>Flächen mit einer Neigung unter %L1 Grad gelten als horizontale Flächen.</translation>
    </message>
</context>
<context>
    <name>CoolingModelInputWidget</name>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Maximum cooling power [W]:</source>
        <translation>Maximale Kühlleistung [W]:</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Schedules for Set Points</source>
        <translation>Zeitpläne der Sollwerte</translation>
    </message>
    <message>
        <source>Set point temperature</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>A temperature between %L1 and %L2 degree C.</source>
        <translation>Eine Temperatur zwischen %L1 und %L2 °C.</translation>
    </message>
    <message>
        <source>Set point relative humidity</source>
        <translation>Soll-Luftfeuchte</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>A relative humidity between 0 and 100 %.</source>
        <translation>Eine relative Feuchte zwischen 0 und 100 %.</translation>
    </message>
    <message>
        <source>No cooling</source>
        <translation>Keine Kühlung</translation>
    </message>
    <message>
        <source>Simple A/C model</source>
        <translation>Einfaches Klimagerätemodell</translation>
    </message>
    <message>
        <source>Maximum cooling power must be a value between 0 and 1000 MW.</source>
        <translation>Die maximale Kühlleistung muss ein Wert zwischen 0 und 1000 MW sein.</translation>
    </message>
</context>
<context>
    <name>DBEditFieldHelpers</name>
    <message>
        <source>Name (English)</source>
        <translation>Name (Englisch)</translation>
    </message>
    <message>
        <source>Name (German)</source>
        <translation>Name (Deutsch)</translation>
    </message>
</context>
<context>
    <name>DBPageBase</name>
    <message>
        <source>No id left</source>
        <translation>Keine Nummer mehr frei</translation>
    </message>
    <message>
        <source>The new item cannot be added: every id up to the largest one, %1, was given to an item of this table, and an id is never given twice.</source>
        <translation>Der neue Eintrag kann nicht angelegt werden: Jede Nummer bis zur größten, %1, wurde einem Eintrag dieser Tabelle gegeben, und eine Nummer wird nie zweimal vergeben.</translation>
    </message>
    <message>
        <source>Item in use</source>
        <translation>Eintrag wird verwendet</translation>
    </message>
    <message>
        <source>This item cannot be removed, it is still used by:
%1</source>
        <translation>Dieser Eintrag kann nicht entfernt werden, er wird noch verwendet von:
%1</translation>
    </message>
</context>
<context>
    <name>DBTableModel</name>
    <message>
        <source>The item is invalid.</source>
        <translation>Der Eintrag ist ungültig.</translation>
    </message>
</context>
<context>
    <name>DIN4108_2SettingsWidget</name>
    <message>
        <source>DIN 4108-2 Summer Heat Protection</source>
        <translation>Sommerlicher Wärmeschutz nach DIN 4108-2</translation>
    </message>
    <message>
        <source>Use of the building:</source>
        <translation>Nutzung des Gebäudes:</translation>
    </message>
    <message>
        <source>Shading control:</source>
        <translation>Sonnenschutzsteuerung:</translation>
    </message>
    <message>
        <source>Ventilation type:</source>
        <translation>Lüftungsart:</translation>
    </message>
    <message>
        <source>Maximum heating power [W]:</source>
        <translation>Maximale Heizleistung [W]:</translation>
    </message>
    <message>
        <source>Enhanced day ventilation [1/h]:</source>
        <translation>Erhöhte Taglüftung [1/h]:</translation>
    </message>
    <message>
        <source>Enhanced night ventilation [1/h]:</source>
        <translation>Erhöhte Nachtlüftung [1/h]:</translation>
    </message>
    <message>
        <source>Summer climate region:</source>
        <translation>Sommerklimaregion:</translation>
    </message>
    <message>
        <source>Residential building</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <source>Non-residential building</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <source>Window ventilation only</source>
        <translation>Nur Fensterlüftung</translation>
    </message>
    <message>
        <source>Ventilation across floors</source>
        <translation>Geschossübergreifende Lüftung</translation>
    </message>
    <message>
        <source>Mechanical ventilation system</source>
        <translation>Lüftungsanlage</translation>
    </message>
    <message>
        <source>Full shading</source>
        <translation>Vollständige Verschattung</translation>
    </message>
    <message>
        <source>No shading system</source>
        <translation>Kein Sonnenschutz</translation>
    </message>
    <message>
        <source>Automated shading system</source>
        <translation>Automatisch gesteuerter Sonnenschutz</translation>
    </message>
    <message>
        <source>User-defined shading system</source>
        <translation>Benutzerdefinierter Sonnenschutz</translation>
    </message>
    <message>
        <source>Air change rate must be &gt;= 0 and &lt;= %1 h&lt;sup&gt;-1&lt;/sup&gt;</source>
        <translation>Die Luftwechselrate muss &gt;= 0 und &lt;= %1 h&lt;sup&gt;-1&lt;/sup&gt; sein</translation>
    </message>
    <message>
        <source>Maximum heating power must be a value from %L1 to %L2 W.</source>
        <translation>Die maximale Heizleistung muss ein Wert von %L1 bis %L2 W sein.</translation>
    </message>
    <message>
        <source>Region %1</source>
        <translation>Region %1</translation>
    </message>
    <message>
        <source>Limit: %1 Kh/a above %2 °C operative temperature</source>
        <translation>Grenzwert: %1 Kh/a über %2 °C operativer Temperatur</translation>
    </message>
</context>
<context>
    <name>DailyCycleInputWidget</name>
    <message>
        <source>%1:00</source>
        <translation>%1:00</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>%L1</source>
        <translation>%L1</translation>
    </message>
    <message>
        <source> 0:00</source>
        <translation> 0:00</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Values below %L1 are not accepted.</source>
        <translation>Werte unter %L1 werden nicht angenommen.</translation>
    </message>
    <message>
        <source>Values above %L1 are not accepted.</source>
        <translation>Werte über %L1 werden nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>the entry with id %1 holds the value &apos;%2&apos; for &apos;%3&apos;, which is no number</source>
        <translation>der Eintrag mit der Id %1 enthält für &apos;%3&apos; den Wert &apos;%2&apos;, der keine Zahl ist</translation>
    </message>
    <message>
        <source>the entry with id %1 cannot be read: %2</source>
        <translation>der Eintrag mit der Id %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>No Construction</source>
        <translation>Keine Konstruktion</translation>
    </message>
    <message>
        <source>No Window</source>
        <translation>Kein Fenster</translation>
    </message>
    <message>
        <source>No Shading</source>
        <translation>Keine Verschattung</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the text &apos;%1&apos; stands between the entries</source>
        <translation>der Text &apos;%1&apos; steht zwischen den Einträgen</translation>
    </message>
    <message>
        <source>the list element &apos;%1&apos; has attributes</source>
        <translation>das Listenelement &apos;%1&apos; hat Attribute</translation>
    </message>
    <message>
        <source>the element &apos;%1&apos; is no %2 entry</source>
        <translation>das Element &apos;%1&apos; ist kein %2-Eintrag</translation>
    </message>
    <message>
        <source>the element &apos;%1&apos; holds the unknown element &apos;%2&apos;</source>
        <translation>das Element &apos;%1&apos; enthält das unbekannte Element &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the element &apos;%1&apos; has the unknown attribute &apos;%2&apos;</source>
        <translation>das Element &apos;%1&apos; hat das unbekannte Attribut &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the element &apos;%1&apos; holds the text &apos;%2&apos;</source>
        <translation>das Element &apos;%1&apos; enthält den Text &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the entry with id %1 cannot be read</source>
        <translation>der Eintrag mit der Id %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>an entry has no valid id</source>
        <translation>ein Eintrag hat keine gültige Id</translation>
    </message>
    <message>
        <source>the id of an entry is taken by another entry</source>
        <translation>die Id eines Eintrags hat schon ein anderer Eintrag</translation>
    </message>
</context>
<context>
    <name>EmbeddedDatabase</name>
    <message>
        <source>the unknown table &apos;%1&apos;</source>
        <translation>die unbekannte Tabelle &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>EN15251Plot</name>
    <message>
        <source>Running mean ambient temperature [C]</source>
        <translation>Gleitender Mittelwert der Außentemperatur [C]</translation>
    </message>
    <message>
        <source>Operative temperature [C]</source>
        <translation>Operative Temperatur [C]</translation>
    </message>
    <message>
        <source>Category not computed, yet.</source>
        <translation>Kategorie noch nicht berechnet.</translation>
    </message>
    <message>
        <source>Category I</source>
        <translation>Kategorie I</translation>
    </message>
    <message>
        <source>Category II</source>
        <translation>Kategorie II</translation>
    </message>
    <message>
        <source>Category III</source>
        <translation>Kategorie III</translation>
    </message>
    <message>
        <source>Operative temperature and comfort classification during occupancy (DIN EN 15251)</source>
        <translation>Operative Temperatur und Komfortklassifizierung während der Nutzung (DIN EN 15251)</translation>
    </message>
    <message>
        <source>%L2% failed Category %1</source>
        <translation>%L2% verfehlen Kategorie %1</translation>
    </message>
    <message>
        <source>Class %1 satisfied</source>
        <translation>Klasse %1 erfüllt</translation>
    </message>
    <message>
        <source>No comfort class satisfied</source>
        <translation>Keine Komfortklasse erfüllt</translation>
    </message>
    <message>
        <source>Operative temperature and comfort classification (DIN EN 15251)</source>
        <translation>Operative Temperatur und Komfortklassifizierung (DIN EN 15251)</translation>
    </message>
    <message>
        <source>Class %1 satisfied
(with %L2% of occupancy time)</source>
        <translation>Klasse %1 erfüllt
(bei %L2% Nutzungszeit)</translation>
    </message>
    <message>
        <source>No comfort class satisfied
(with %L1% of occupancy time)</source>
        <translation>Keine Komfortklasse erfüllt
(bei %L1% Nutzungszeit)</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>EnergyRequirementAnnualPlot</name>
    <message>
        <source>Annual Energy Consumption</source>
        <translation>Jährlicher Energiebedarf</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Anlagen</translation>
    </message>
    <message>
        <source>Net energy demand [kWh/m2]</source>
        <translation>Nutzenergiebedarf [kWh/m2]</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Heating load</source>
        <translation>Heizlast</translation>
    </message>
    <message>
        <source>Cooling load</source>
        <translation>Kühllast</translation>
    </message>
    <message>
        <source>Supply air cooling</source>
        <translation>Zuluftkühlung</translation>
    </message>
    <message>
        <source>Net energy demand [kWh]</source>
        <translation>Nutzenergiebedarf [kWh]</translation>
    </message>
</context>
<context>
    <name>EquipmentLoadModelInputWidget</name>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Schedule for internal gains (equipment)</source>
        <translation>Zeitplan der inneren Lasten (Geräte)</translation>
    </message>
    <message>
        <source>Equipment load</source>
        <translation>Gerätelast</translation>
    </message>
    <message>
        <source>W/m2</source>
        <translation>W/m2</translation>
    </message>
    <message>
        <source>Equipment load must be a value from %L1 to %L2 W/m2 (power per floor area).</source>
        <translation>Die Gerätelast muss ein Wert von %L1 bis %L2 W/m2 sein (Leistung je Grundfläche).</translation>
    </message>
</context>
<context>
    <name>ExportModelDialog</name>
    <message>
        <source>Folders named like those an export works in were left as they are: they are not an export&apos;s own (another user&apos;s, without the export&apos;s mark or with other files in them), or completing them would replace files no export wrote:
%1
Look at them; if you no longer need them, remove them yourself.</source>
        <translation>Ordner, die wie die Arbeitsordner eines Exports heißen, wurden so gelassen, wie sie sind: Sie gehören keinem Export (sie gehören einem anderen Benutzer, tragen nicht die Markierung des Exports oder enthalten andere Dateien), oder ihr Vervollständigen würde Dateien ersetzen, die kein Export geschrieben hat:
%1
Sehen Sie sie an; wenn Sie sie nicht mehr brauchen, entfernen Sie sie selbst.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Modelltyp</translation>
    </message>
    <message>
        <source>Zonavex simulation</source>
        <translation>Zonavex-Simulation</translation>
    </message>
    <message>
        <source>Modelica model (package)</source>
        <translation>Modelica-Modell (Paket)</translation>
    </message>
    <message>
        <source>Functional Mockup Unit (ModelExchange) Version 2.0</source>
        <translation>Functional Mockup Unit (ModelExchange) Version 2.0</translation>
    </message>
    <message>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>Model Name:</source>
        <translation>Modellname:</translation>
    </message>
    <message>
        <source>FMU Connector Definitions</source>
        <translation>FMU-Schnittstellen</translation>
    </message>
    <message>
        <source>Heat flow interface</source>
        <translation>Wärmestrom-Schnittstelle</translation>
    </message>
    <message>
        <source>Hygrothermal interface</source>
        <translation>Hygrothermische Schnittstelle</translation>
    </message>
    <message>
        <source>Liquid source import interface</source>
        <translation>Schnittstelle für Flüssigwasserquellen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Model export</source>
        <translation>Modellexport</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Please select a name for the exported model!</source>
        <translation>Bitte wählen Sie einen Namen für das exportierte Modell!</translation>
    </message>
    <message>
        <source>Select ZONAVEX project file</source>
        <translation>ZONAVEX-Projektdatei wählen</translation>
    </message>
    <message>
        <source>Could not create subdirectories for export.</source>
        <translation>Die Unterverzeichnisse für den Export konnten nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Missing climate data for location &apos;%1&apos;.</source>
        <translation>Fehlende Klimadaten für den Standort &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Error during export:
%1
See the log file &apos;%2&apos; for details.</source>
        <translation>Fehler beim Export:
%1
Details stehen in der Protokolldatei &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Could not create export directory &apos;%1&apos;: %2.</source>
        <translation>Das Exportverzeichnis &apos;%1&apos; konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Export complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>ZONAVEX project was exported successfully.</source>
        <translation>Das ZONAVEX-Projekt wurde erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Select export file name</source>
        <translation>Name der Exportdatei wählen</translation>
    </message>
    <message>
        <source>Could not create export directory &apos;%1&apos;.</source>
        <translation>Das Exportverzeichnis &apos;%1&apos; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not start solver executable &apos;%1&apos;.</source>
        <translation>Das Rechenprogramm &apos;%1&apos; konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1
See log file at
 %2
 for more information.

Command line was:
%3</source>
        <translation>%1
Näheres in der Protokolldatei
 %2

Kommandozeile:
%3</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Export of model &apos;%1&apos; completed.</source>
        <translation>Export des Modells &apos;%1&apos; abgeschlossen.</translation>
    </message>
    <message>
        <source>Export failure</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export of model &apos;%1&apos; failed.</source>
        <translation>Export des Modells &apos;%1&apos; fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Export of FMU &apos;%1&apos; completed.</source>
        <translation>Export der FMU &apos;%1&apos; abgeschlossen.</translation>
    </message>
    <message>
        <source>Export of FMU &apos;%1&apos; cannot completed.</source>
        <translation>Export der FMU &apos;%1&apos; konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Could not write a temporary copy of the project to &apos;%1&apos;.</source>
        <translation>Eine temporäre Kopie des Projekts konnte nicht in &apos;%1&apos; geschrieben werden.</translation>
    </message>
    <message>
        <source>Exporting &apos;%1&apos; with the solver. Cancel ends the solver, nothing is exported then.</source>
        <translation>&apos;%1&apos; wird mit dem Rechenprogramm exportiert. Abbrechen beendet das Rechenprogramm, dann wird nichts exportiert.</translation>
    </message>
    <message>
        <source>Could not replace &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Export model</source>
        <translation>Modell exportieren</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits. Soll sie ersetzt werden?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more file(s)</source>
        <translation>
            <numerusform>und %n weitere Datei</numerusform>
            <numerusform>und %n weitere Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; holds files of the names the export writes, which no export wrote or which were changed since:
%2

Replace them? They are then lost.</source>
        <translation>Der Ordner &apos;%1&apos; enthält Dateien mit den Namen, die der Export schreibt, die aber kein Export geschrieben hat oder die seitdem geändert wurden:
%2

Sollen sie ersetzt werden? Sie gehen dann verloren.</translation>
    </message>
    <message>
        <source>The export writes &apos;%1&apos;, where a file is that no export wrote or that was changed since.
Replace it? It is then lost.</source>
        <translation>Der Export schreibt &apos;%1&apos;, wo eine Datei liegt, die kein Export geschrieben hat oder die seitdem geändert wurde.
Soll sie ersetzt werden? Sie geht dann verloren.</translation>
    </message>
    <message>
        <source>The export writes &apos;%1&apos;, which holds files that no export wrote or that were changed since:
%2
Replace the folder? These files are then lost.</source>
        <translation>Der Export schreibt &apos;%1&apos;; dieser Ordner enthält Dateien, die kein Export geschrieben hat oder die seitdem geändert wurden:
%2
Soll der Ordner ersetzt werden? Diese Dateien gehen dann verloren.</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Dateien ersetzen?</translation>
    </message>
</context>
<context>
    <name>GainLossAxisScaleDraw</name>
    <message>
        <source>Gains</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Verluste</translation>
    </message>
</context>
<context>
    <name>HeatingModelInputWidget</name>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Maximum heating power [W]:</source>
        <translation>Maximale Heizleistung [W]:</translation>
    </message>
    <message>
        <source>Schedule for Heating Setpoints</source>
        <translation>Zeitplan der Heizungs-Sollwerte</translation>
    </message>
    <message>
        <source>Set point</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>A temperature between %L1 and %L2 degree C.</source>
        <translation>Eine Temperatur zwischen %L1 und %L2 °C.</translation>
    </message>
    <message>
        <source>No heating</source>
        <translation>Keine Heizung</translation>
    </message>
    <message>
        <source>Heating with thermostat</source>
        <translation>Heizung mit Thermostat</translation>
    </message>
    <message>
        <source>Maximum power of heating in [W], must be a value between 0 and 1000000 [kW].</source>
        <translation>Maximale Heizleistung in [W], muss ein Wert zwischen 0 und 1000000 [kW] sein.</translation>
    </message>
</context>
<context>
    <name>LockRefusedQuestion</name>
    <message>
        <source>File cannot be locked</source>
        <translation>Datei kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>%1 cannot be locked against other programs writing it at the same time:
%2

Save without the lock?</source>
        <translation>%1 kann nicht gegen gleichzeitiges Schreiben durch andere Programme gesperrt werden:
%2

Ohne Sperre speichern?</translation>
    </message>
    <message>
        <source>Cancel keeps the window open. Close anyway loses the database changes of this window.</source>
        <translation>Abbrechen lässt das Fenster offen. Trotzdem schließen verwirft die Datenbankänderungen dieses Fensters.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
</context>
<context>
    <name>LockWaitDialog</name>
    <message>
        <source>Another Caldoryne window or program is writing the user database and holds its lock &apos;%1&apos;.
Waiting until it has finished (at most %2 s). Cancel stops waiting.</source>
        <translation>Ein anderes Caldoryne-Fenster oder Programm schreibt die Benutzerdatenbank und hält ihre Sperre &apos;%1&apos;.
Warten, bis es fertig ist (höchstens %2 s). Abbrechen beendet das Warten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>User database in use</source>
        <translation>Benutzerdatenbank in Benutzung</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <source>Invalid sorption isotherm data for material for material name &apos;%1&apos;.</source>
        <translation>Ungültige Sorptionsisothermen-Daten für Material mit dem Namen &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>MaterialCategory</name>
    <message>
        <source>Coating</source>
        <translation>Beschichtungen</translation>
    </message>
    <message>
        <source>Plaster and mortar</source>
        <translation>Putze und Mörtel</translation>
    </message>
    <message>
        <source>Building brick</source>
        <translation>Mauerziegel</translation>
    </message>
    <message>
        <source>Natural stones</source>
        <translation>Natursteine</translation>
    </message>
    <message>
        <source>Concrete containing building materials</source>
        <translation>Betonhaltige Baustoffe</translation>
    </message>
    <message>
        <source>Insulation materials</source>
        <translation>Dämmstoffe</translation>
    </message>
    <message>
        <source>Building boards</source>
        <translation>Bauplatten</translation>
    </message>
    <message>
        <source>Timber</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Natural materials</source>
        <translation>Naturbaustoffe</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Erdreich</translation>
    </message>
    <message>
        <source>Cladding panels and ceramic tiles</source>
        <translation>Bekleidungsplatten und Fliesen</translation>
    </message>
    <message>
        <source>Foils and waterproofing products</source>
        <translation>Folien und Abdichtungen</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>MaterialDBModel</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>rho [kg/m3]</source>
        <translation>rho [kg/m3]</translation>
    </message>
    <message>
        <source>cT [J/kgK]</source>
        <translation>cT [J/kgK]</translation>
    </message>
    <message>
        <source>lambda [W/mK]</source>
        <translation>lambda [W/mK]</translation>
    </message>
    <message>
        <source>mu [---]</source>
        <translation>mu [---]</translation>
    </message>
    <message>
        <source>w80 [kg/m3]</source>
        <translation>w80 [kg/m3]</translation>
    </message>
    <message>
        <source>wsat [kg/m3]</source>
        <translation>wsat [kg/m3]</translation>
    </message>
</context>
<context>
    <name>MaterialDBWidget</name>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Adds a new material.</source>
        <translation>Fügt ein neues Material hinzu.</translation>
    </message>
    <message>
        <source>Removes the currently selected material.</source>
        <translation>Entfernt das ausgewählte Material.</translation>
    </message>
</context>
<context>
    <name>MaterialEditWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Material properties</source>
        <translation>Materialeigenschaften</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Density [kg/m3]:</source>
        <translation>Rohdichte [kg/m3]:</translation>
    </message>
    <message>
        <source>Heat capacity [J/kgK]:</source>
        <translation>Wärmekapazität [J/kgK]:</translation>
    </message>
    <message>
        <source>Thermal Conductivity [W/mK]:</source>
        <translation>Wärmeleitfähigkeit [W/mK]:</translation>
    </message>
    <message>
        <source>PCM Latent Heat [kJ/kg]:</source>
        <translation>PCM Latente Wärme [kJ/kg]:</translation>
    </message>
    <message>
        <source>PCM Melting Point [C]:</source>
        <translation>PCM Schmelzpunkt [C]:</translation>
    </message>
    <message>
        <source>Density [kg/m3]</source>
        <translation>Rohdichte [kg/m3]</translation>
    </message>
    <message>
        <source>Specific heat capacity [J/kgK]</source>
        <translation>Spezifische Wärmekapazität [J/kgK]</translation>
    </message>
    <message>
        <source>Thermal conductivity [W/mK]</source>
        <translation>Wärmeleitfähigkeit [W/mK]</translation>
    </message>
    <message>
        <source>Latent heat of PCM [kJ/kg]</source>
        <translation>Latente Wärme des PCM [kJ/kg]</translation>
    </message>
    <message>
        <source>Melting point of PCM [C]</source>
        <translation>Schmelzpunkt des PCM [C]</translation>
    </message>
    <message>
        <source>material</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>MechanicalVentilationInputWidget</name>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Heat recovery efficiency [%]:</source>
        <translation>Wärmerückgewinnungsgrad [%]:</translation>
    </message>
    <message>
        <source>Room temperature setpoint to disable heat recovery [C]:</source>
        <translation>Raumtemperatur, ab der die Wärmerückgewinnung abschaltet [C]:</translation>
    </message>
    <message>
        <source>If room air temperature is above this setpoint temperature, the heat recovery is bypassed (needed for summer mechanical cooling case).</source>
        <translation>Liegt die Raumlufttemperatur über diesem Sollwert, wird die Wärmerückgewinnung umgangen (für die sommerliche Kühlung durch die Lüftungsanlage).</translation>
    </message>
    <message>
        <source>Supply temperature [C]:</source>
        <translation>Zulufttemperatur [C]:</translation>
    </message>
    <message>
        <source>Max. supply flow rate [m3/h]:</source>
        <translation>Max. Zuluftvolumenstrom [m3/h]:</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Set point</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>A temperature between %L1 and %L2 degree C.</source>
        <translation>Eine Temperatur zwischen %L1 und %L2 °C.</translation>
    </message>
    <message>
        <source>Air flow rate</source>
        <translation>Luftvolumenstrom</translation>
    </message>
    <message>
        <source>m3/h</source>
        <translation>m3/h</translation>
    </message>
    <message>
        <source>The volumetric flow rate must be a postive value.</source>
        <translation>Der Volumenstrom muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <source>No mechanical ventilation</source>
        <translation>Keine mechanische Lüftung</translation>
    </message>
    <message>
        <source>Mechanical ventilation (heat recovery possible)</source>
        <translation>Mechanische Lüftung (Wärmerückgewinnung möglich)</translation>
    </message>
    <message>
        <source>Flow rate controlled ventilation (no moisture)</source>
        <translation>Volumenstromgeregelte Lüftung (ohne Feuchte)</translation>
    </message>
    <message>
        <source>Supply temperature must be a temperature in the range of %L1 to %L2 degree C.</source>
        <translation>Die Zulufttemperatur muss eine Temperatur im Bereich von %L1 bis %L2 °C sein.</translation>
    </message>
    <message>
        <source>Supply flow rate must be a positive value.</source>
        <translation>Der Zuluftvolumenstrom muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <source>Efficiency of heat recovery system must be a percentage (0 to 100 %).</source>
        <translation>Der Wärmerückgewinnungsgrad muss ein Prozentwert sein (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Setpoint for heat recovery system, if room temperature is above this setpoint, heat recovery is disabled (%L1 to %L2 degree C).</source>
        <translation>Sollwert der Wärmerückgewinnung: liegt die Raumtemperatur darüber, ist die Wärmerückgewinnung abgeschaltet (%L1 bis %L2 °C).</translation>
    </message>
    <message>
        <source>Schedule for air flow rates</source>
        <translation>Zeitplan der Luftvolumenströme</translation>
    </message>
    <message>
        <source>Schedule for set points</source>
        <translation>Zeitplan der Sollwerte</translation>
    </message>
</context>
<context>
    <name>MoistureLoadInputWidget</name>
    <message>
        <source>Schedule for moisture load</source>
        <translation>Zeitplan der Feuchtelast</translation>
    </message>
    <message>
        <source>Moisture load</source>
        <translation>Feuchtelast</translation>
    </message>
    <message>
        <source>g/h</source>
        <translation>g/h</translation>
    </message>
    <message>
        <source>Moisture load must be a positive value.</source>
        <translation>Die Feuchtelast muss ein positiver Wert sein.</translation>
    </message>
</context>
<context>
    <name>MoistureLoads</name>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
</context>
<context>
    <name>MoistureLoadsHourlyPlot</name>
    <message>
        <source>Total vapor flux - surface</source>
        <translation>Gesamter Dampfstrom - Oberflächen</translation>
    </message>
    <message>
        <source>Moisture loads - mechanical ventilation</source>
        <translation>Feuchtelasten - mechanische Lüftung</translation>
    </message>
    <message>
        <source>Moisture loads - natural ventilation</source>
        <translation>Feuchtelasten - natürliche Lüftung</translation>
    </message>
    <message>
        <source>Moisture loads - inner loads (occupancy)</source>
        <translation>Feuchtelasten - innere Lasten (Personen)</translation>
    </message>
    <message>
        <source>Dehumidification load due to cooling</source>
        <translation>Entfeuchtungslast durch Kühlung</translation>
    </message>
    <message>
        <source>Moisture loads &lt;small&gt;(hourly samples, sources to room are positive, losses to ambient are negative)&lt;/small&gt;</source>
        <translation>Feuchtelasten &lt;small&gt;(Stundenwerte, Quellen in den Raum positiv, Verluste an die Umgebung negativ)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Moisture load [g/h]</source>
        <translation>Feuchtelast [g/h]</translation>
    </message>
    <message>
        <source>Moisture load [g/m2h]</source>
        <translation>Feuchtelast [g/m2h]</translation>
    </message>
    <message>
        <source>[g/m2h]</source>
        <translation>[g/m2h]</translation>
    </message>
    <message>
        <source>[g/h]</source>
        <translation>[g/h]</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>NaturalVentilationModelInputWidget</name>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Base ventilation rate [1/h]:</source>
        <translation>Grundluftwechsel [1/h]:</translation>
    </message>
    <message>
        <source>Min. room temperature [°C]: </source>
        <translation>Min. Raumtemperatur [°C]: </translation>
    </message>
    <message>
        <source>Defaults:</source>
        <translation>Vorgaben:</translation>
    </message>
    <message>
        <source>Residential</source>
        <translation>Wohnen</translation>
    </message>
    <message>
        <source>Commercial</source>
        <translation>Gewerbe</translation>
    </message>
    <message>
        <source>Base ventilation rate (nighttime) [1/h]:</source>
        <translation>Grundluftwechsel (nachts) [1/h]:</translation>
    </message>
    <message>
        <source>Occupancy time:</source>
        <translation>Nutzungszeit:</translation>
    </message>
    <message>
        <source>Increased daytime ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <source>Min. room temperature [°C]:</source>
        <translation>Min. Raumtemperatur [°C]:</translation>
    </message>
    <message>
        <source>Temperature difference [K]:</source>
        <translation>Temperaturdifferenz [K]:</translation>
    </message>
    <message>
        <source>Increased nighttime ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <source>Temperature set point [°C]:</source>
        <translation>Solltemperatur [°C]:</translation>
    </message>
    <message>
        <source>Schedule for air change rates</source>
        <translation>Zeitplan der Luftwechselraten</translation>
    </message>
    <message>
        <source>Air change rate</source>
        <translation>Luftwechselrate</translation>
    </message>
    <message>
        <source>1/h</source>
        <translation>1/h</translation>
    </message>
    <message>
        <source>An air change rate (air changes per hour) must be a positive value.</source>
        <translation>Eine Luftwechselrate (Luftwechsel pro Stunde) muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <source>No natural ventilation</source>
        <translation>Keine natürliche Lüftung</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Vorgegeben</translation>
    </message>
    <message>
        <source>User-controlled</source>
        <translation>Nutzergesteuert</translation>
    </message>
    <message>
        <source>Usage time depending</source>
        <translation>Nutzungszeitabhängig</translation>
    </message>
    <message>
        <source>Ventilation rate (air changes per hour) must be a positive value.</source>
        <translation>Der Luftwechsel (Luftwechsel pro Stunde) muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <source>Temperature must be in range %L1 and %L2 degree C.</source>
        <translation>Die Temperatur muss zwischen %L1 und %L2 °C liegen.</translation>
    </message>
    <message>
        <source>Temperature difference must be in range %L1 and %L2 degree K.</source>
        <translation>Die Temperaturdifferenz muss zwischen %L1 und %L2 K liegen.</translation>
    </message>
    <message>
        <source>Start time must not be later than end time.</source>
        <translation>Die Anfangszeit darf nicht nach der Endzeit liegen.</translation>
    </message>
    <message>
        <source>Occupancy time, start</source>
        <translation>Nutzungszeit, Beginn</translation>
    </message>
    <message>
        <source>Occupancy time, end</source>
        <translation>Nutzungszeit, Ende</translation>
    </message>
</context>
<context>
    <name>OccupancyLoadModelInputWidget</name>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Thermal load per person [W/Person]:</source>
        <translation>Wärmeabgabe [W/Person]:</translation>
    </message>
    <message>
        <source>Schedule for Occupancy </source>
        <translation>Zeitplan der Belegung </translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <source>Number of occupants</source>
        <translation>Anzahl Personen</translation>
    </message>
    <message>
        <source>Number of persons in room must be &gt;= 0.</source>
        <translation>Die Anzahl der Personen im Raum muss &gt;= 0 sein.</translation>
    </message>
    <message>
        <source>Rate of heat emission per person in [W/Person], must be a value between %L1 and %L2 [W/Person].</source>
        <translation>Wärmeabgabe je Person in [W/Person], muss ein Wert zwischen %L1 und %L2 [W/Person] sein.</translation>
    </message>
</context>
<context>
    <name>ProjectDocument</name>
    <message>
        <source>The user database could not be brought up to date with what other windows wrote meanwhile, so the project was not loaded; this window&apos;s database is as it was.
%1</source>
        <translation>Die Benutzerdatenbank konnte nicht auf den Stand dessen gebracht werden, was andere Fenster inzwischen geschrieben haben; daher wurde das Projekt nicht geladen, die Datenbank dieses Fensters ist wie zuvor.
%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was given back its version from before that Save</source>
        <translation>&apos;%1&apos; erhielt seine Fassung von vor diesem Speichern zurück</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was removed: that Save had made it and was being taken back</source>
        <translation>&apos;%1&apos; wurde entfernt: Dieses Speichern hatte sie angelegt und wurde gerade zurückgenommen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was completed with what that Save had written whole</source>
        <translation>&apos;%1&apos; wurde mit dem vervollständigt, was dieses Speichern vollständig geschrieben hatte</translation>
    </message>
    <message>
        <source>A Save that was stopped before it finished left the project half written. Before the project was read (it shows what the disk holds now): %1.</source>
        <translation>Ein Speichern, das vor seinem Ende abgebrochen wurde, hat das Projekt halb geschrieben hinterlassen. Bevor das Projekt gelesen wurde (es zeigt, was nun auf der Festplatte steht): %1.</translation>
    </message>
    <message>
        <source>A record of a write found beside the project was not carried out, and nothing was changed after it: %1.
If no Save of yours in this folder was stopped, the record is not yours or no longer needed: &quot;Set the record aside&quot; moves it and the files it names into a new folder beside the project, where you can look at them; nothing is removed. Until then every Load tells it again.</source>
        <translation>Ein Protokoll eines Schreibvorgangs neben dem Projekt wurde nicht ausgeführt, und nichts wurde danach geändert: %1.
Wurde kein Speichern von Ihnen in diesem Ordner abgebrochen, ist das Protokoll nicht Ihres oder wird nicht mehr gebraucht: „Protokoll beiseitelegen“ verschiebt es und die Dateien, die es nennt, in einen neuen Ordner neben dem Projekt, wo Sie sie ansehen können; nichts wird entfernt. Bis dahin meldet jedes Laden es erneut.</translation>
    </message>
    <message>
        <source>The record &apos;%1&apos; could not be set aside: %2. It stays where it was; so does every file it names that was not moved yet.</source>
        <translation>Das Protokoll &apos;%1&apos; konnte nicht beiseitegelegt werden: %2. Es bleibt, wo es war, ebenso jede Datei, die es nennt und die noch nicht verschoben wurde.</translation>
    </message>
    <message>
        <source>The records of writes found beside the project and the files they name were moved into &apos;%1&apos;; nothing was removed. Look at them there and remove the folder when you no longer need it.</source>
        <translation>Die Protokolle von Schreibvorgängen neben dem Projekt und die Dateien, die sie nennen, wurden nach &apos;%1&apos; verschoben; nichts wurde entfernt. Sehen Sie sie dort an und entfernen Sie den Ordner, wenn Sie ihn nicht mehr brauchen.</translation>
    </message>
</context>
<context>
    <name>QtExt::AutoUpdateDialog</name>
    <message>
        <source>Download error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>Couldn&apos;t write update installer &apos;%1&apos;.</source>
        <translation>Das Aktualisierungsprogramm &apos;%1&apos; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download update installer.</source>
        <translation>Das Aktualisierungsprogramm konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Herunterladen abgeschlossen</translation>
    </message>
    <message>
        <source>The software updater has downloaded the update installer. You must restart the program to apply the update!</source>
        <translation>Das Aktualisierungsprogramm wurde heruntergeladen. Starten Sie das Programm neu, um die Aktualisierung zu installieren!</translation>
    </message>
    <message>
        <source>The file cannot be made executable.</source>
        <translation>Die Datei kann nicht ausführbar gemacht werden.</translation>
    </message>
</context>
<context>
    <name>QtExt::AutoUpdater</name>
    <message>
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Could not retrieve update information.</source>
        <translation>Die Aktualisierungsinformationen konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Keine Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>There is currently no update available for this software and platform/OS.</source>
        <translation>Für diese Software und diese Plattform bzw. dieses Betriebssystem ist derzeit keine Aktualisierung verfügbar.</translation>
    </message>
</context>
<context>
    <name>QtExt::ConstructionGraphicsScene</name>
    <message>
        <source>Layer widths in [mm]</source>
        <translation>Schichtdicken in [mm]</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>innen</translation>
    </message>
</context>
<context>
    <name>QtExt::ConstructionViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Assign material</source>
        <translation>Material zuweisen</translation>
    </message>
    <message>
        <source>Assign material to the selected layer</source>
        <translation>Der gewählten Schicht ein Material zuweisen</translation>
    </message>
    <message>
        <source>Insert layer left</source>
        <translation>Schicht links einfügen</translation>
    </message>
    <message>
        <source>Insert a new layer left from selected one</source>
        <translation>Eine neue Schicht links der gewählten einfügen</translation>
    </message>
    <message>
        <source>Insert layer right</source>
        <translation>Schicht rechts einfügen</translation>
    </message>
    <message>
        <source>Insert a new layer right from selected one</source>
        <translation>Eine neue Schicht rechts der gewählten einfügen</translation>
    </message>
    <message>
        <source>Remove layer</source>
        <translation>Schicht entfernen</translation>
    </message>
    <message>
        <source>Remove selected layer</source>
        <translation>Die gewählte Schicht entfernen</translation>
    </message>
    <message>
        <source>Move layer left</source>
        <translation>Schicht nach links</translation>
    </message>
    <message>
        <source>Move selected layer to left</source>
        <translation>Die gewählte Schicht nach links verschieben</translation>
    </message>
    <message>
        <source>Move layer right</source>
        <translation>Schicht nach rechts</translation>
    </message>
    <message>
        <source>Move selected layer to right</source>
        <translation>Die gewählte Schicht nach rechts verschieben</translation>
    </message>
</context>
<context>
    <name>QtExt::FileOwner</name>
    <message>
        <source>&apos;%1&apos; belongs to another user, %2, not to the user this program runs as</source>
        <translation>&apos;%1&apos; gehört einem anderen Benutzer, %2, nicht dem Benutzer, unter dem dieses Programm läuft</translation>
    </message>
    <message>
        <source>user with id %1</source>
        <translation>dem Benutzer mit der Kennung %1</translation>
    </message>
</context>
<context>
    <name>QtExt::ProgramFolder</name>
    <message>
        <source>&apos;%1&apos; is a symbolic link; no files are written through it</source>
        <translation>&apos;%1&apos; ist eine symbolische Verknüpfung; durch sie werden keine Dateien geschrieben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists and is not a directory</source>
        <translation>&apos;%1&apos; ist vorhanden, aber kein Ordner</translation>
    </message>
    <message>
        <source>&apos;%1&apos; belongs to another user; no files are written into it</source>
        <translation>&apos;%1&apos; gehört einem anderen Benutzer; in ihn werden keine Dateien geschrieben</translation>
    </message>
</context>
<context>
    <name>QtExt::ReportFooterFrame</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>QtExt::RichTextEditWidget</name>
    <message>
        <source>Text editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bullet List (Disc)</source>
        <translation>Aufzählung (Punkt)</translation>
    </message>
    <message>
        <source>Bullet List (Circle)</source>
        <translation>Aufzählung (Kreis)</translation>
    </message>
    <message>
        <source>Bullet List (Square)</source>
        <translation>Aufzählung (Quadrat)</translation>
    </message>
    <message>
        <source>Ordered List (Decimal)</source>
        <translation>Nummerierte Liste (Dezimal)</translation>
    </message>
    <message>
        <source>Ordered List (Alpha lower)</source>
        <translation>Nummerierte Liste (Kleinbuchstaben)</translation>
    </message>
    <message>
        <source>Ordered List (Alpha upper)</source>
        <translation>Nummerierte Liste (Großbuchstaben)</translation>
    </message>
    <message>
        <source>Ordered List (Roman lower)</source>
        <translation>Nummerierte Liste (römisch, klein)</translation>
    </message>
    <message>
        <source>Ordered List (Roman upper)</source>
        <translation>Nummerierte Liste (römisch, groß)</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font size in points</source>
        <translation>Schriftgröße in Punkt</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>F&amp;arbe...</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>Align centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Die Auswahl in die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Die Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste from the clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
</context>
<context>
    <name>QtExt::SetRecord</name>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>es ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>es ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is no journal of a set of this program</source>
        <translation>es ist kein Protokoll eines Schreibvorgangs dieses Programms</translation>
    </message>
    <message>
        <source>line %1 is no line of a journal</source>
        <translation>Zeile %1 ist keine Zeile eines Protokolls</translation>
    </message>
    <message>
        <source>line %1 names an entry in no UTF-8</source>
        <translation>Zeile %1 nennt einen Eintrag, der nicht in UTF-8 geschrieben ist</translation>
    </message>
    <message>
        <source>line %1 names &apos;%2&apos;, which is no entry of the journal&apos;s folder</source>
        <translation>Zeile %1 nennt &apos;%2&apos;, das kein Eintrag im Ordner des Protokolls ist</translation>
    </message>
    <message>
        <source>line %1 names &apos;%2&apos; a second time</source>
        <translation>Zeile %1 nennt &apos;%2&apos; ein zweites Mal</translation>
    </message>
    <message>
        <source>line %1 holds no digest of the written file</source>
        <translation>Zeile %1 enthält keine Prüfsumme der geschriebenen Datei</translation>
    </message>
    <message>
        <source>line %1 holds no digest of the kept version</source>
        <translation>Zeile %1 enthält keine Prüfsumme der aufbewahrten Fassung</translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation>es nennt keine Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no file this writer puts there</source>
        <translation>&apos;%1&apos; gehört nicht zu den Dateien, die dieses Programm dort schreibt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no temporary file of &apos;%2&apos;</source>
        <translation>&apos;%1&apos; ist keine temporäre Datei von &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no kept version of &apos;%2&apos;</source>
        <translation>&apos;%1&apos; ist keine aufbewahrte Fassung von &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>QtExt::StagedInstall</name>
    <message>
        <source>Staging folders are not supported on this system</source>
        <translation>Zwischenordner werden auf diesem System nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>QtExt::SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Unterbrochener Systemaufruf</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Gerät oder Adresse nicht gefunden</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Ungültiger Dateideskriptor</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Die Ressource ist zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei ist schon vorhanden</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Verknüpfung über Gerätegrenzen hinweg ist nicht möglich</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Gerät nicht gefunden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Programmdatei ist in Benutzung</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Keine Sperren verfügbar</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Funktion nicht vorhanden</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Vorgang wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veralteter Dateizugriff</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no regular file</source>
        <translation>&apos;%1&apos; ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a regular file</source>
        <translation>&apos;%1&apos; ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a named pipe, not a regular file</source>
        <translation>&apos;%1&apos; ist eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a socket, not a regular file</source>
        <translation>&apos;%1&apos; ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device, not a regular file</source>
        <translation>&apos;%1&apos; ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds %2 MB, more than the %3 MB such a file can have</source>
        <translation>&apos;%1&apos; umfasst %2 MB, mehr als die %3 MB, die eine solche Datei haben darf</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>QtExt::UserNumber</name>
    <message>
        <source>Ambiguous number &apos;%1&apos;: write &apos;%2&apos; for the thousands or &apos;%3&apos; for the decimal value.</source>
        <translation>Mehrdeutige Zahl &apos;%1&apos;: &apos;%2&apos; für den Tausenderwert oder &apos;%3&apos; für den Dezimalwert schreiben.</translation>
    </message>
    <message>
        <source>Ambiguous number &apos;%1&apos;: write &apos;%2&apos; without the thousands separator.</source>
        <translation>Mehrdeutige Zahl &apos;%1&apos;: &apos;%2&apos; ohne Tausendertrennzeichen schreiben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number: write it with &apos;.&apos; as decimal point and without thousands separator, e.g. &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; ist keine Zahl: mit &apos;.&apos; als Dezimalzeichen und ohne Tausendertrennzeichen schreiben, z. B. &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number: write it with &apos;%2&apos; or &apos;.&apos; as decimal point and without thousands separator, e.g. &apos;%3&apos;.</source>
        <translation>&apos;%1&apos; ist keine Zahl: mit &apos;%2&apos; oder &apos;.&apos; als Dezimalzeichen und ohne Tausendertrennzeichen schreiben, z. B. &apos;%3&apos;.</translation>
    </message>
</context>
<context>
    <name>QtExt::WholeFileWriter</name>
    <message>
        <source>&apos;%1&apos; is no file the set wrote or kept</source>
        <translation>&apos;%1&apos; ist keine Datei, die der Schreibvorgang geschrieben oder aufbewahrt hat</translation>
    </message>
    <message>
        <source>&apos;%1&apos; changed since the set began</source>
        <translation>&apos;%1&apos; wurde geändert, seit der Schreibvorgang begann</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link, a folder or no file of this program</source>
        <translation>&apos;%1&apos; ist eine Verknüpfung, ein Ordner oder keine Datei dieses Programms</translation>
    </message>
    <message>
        <source>it takes a set back without the digests that show the files it wrote</source>
        <translation>es nimmt einen Schreibvorgang zurück, ohne die Prüfsummen, an denen die geschriebenen Dateien zu erkennen sind</translation>
    </message>
    <message>
        <source>the earlier version of &apos;%1&apos; is gone</source>
        <translation>die frühere Fassung von &apos;%1&apos; ist nicht mehr da</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the file the set wrote</source>
        <translation>&apos;%1&apos; ist nicht die Datei, die der Schreibvorgang geschrieben hat</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>es ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>es kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be renamed to &apos;%2&apos; (%3)</source>
        <translation>&apos;%1&apos; konnte nicht in &apos;%2&apos; umbenannt werden (%3)</translation>
    </message>
    <message>
        <source>%1; what it had renamed was put back</source>
        <translation>%1; was bis dahin umbenannt war, wurde zurückgestellt</translation>
    </message>
    <message>
        <source>%1; %2 could not be put back</source>
        <translation>%1; nicht zurückgestellt werden konnte: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2; it and the files it names are left as they are</source>
        <translation>&apos;%1&apos;: %2; es und die Dateien, die es nennt, bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>it is a link, a folder or no file of this program</source>
        <translation>es ist eine Verknüpfung, ein Ordner oder keine Datei dieses Programms</translation>
    </message>
    <message>
        <source>it is no journal of a writer of this folder&apos;s files</source>
        <translation>es ist kein Protokoll eines Schreibvorgangs der Dateien dieses Ordners</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: making its set whole stopped: %2; the journal and the files it names stay for the next start</source>
        <translation>&apos;%1&apos;: das Vervollständigen seines Schreibvorgangs brach ab: %2; das Protokoll und die Dateien, die es nennt, bleiben für den nächsten Start</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: its set was made whole, but %2 could not be removed; the journal stays</source>
        <translation>&apos;%1&apos;: sein Schreibvorgang wurde vervollständigt, aber nicht entfernt werden konnte: %2; das Protokoll bleibt</translation>
    </message>
    <message>
        <source>Cannot make the folder &apos;%1&apos;</source>
        <translation>Der Ordner &apos;%1&apos; kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot move &apos;%1&apos; into &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos; kann nicht nach &apos;%2&apos; verschoben werden: %3</translation>
    </message>
    <message>
        <source>File is not open for writing</source>
        <translation>Die Datei ist nicht zum Schreiben geöffnet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was created by another program meanwhile and is left as it is</source>
        <translation>&apos;%1&apos; wurde inzwischen von einem anderen Programm angelegt und bleibt unverändert</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Die vorhandene Datei %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be kept until the whole set is written (%2); no file was replaced</source>
        <translation>&apos;%1&apos; kann nicht aufbewahrt werden, bis alle Dateien des Schreibvorgangs geschrieben sind (%2); keine Datei wurde ersetzt</translation>
    </message>
    <message>
        <source>%1 (its earlier version is &apos;%2&apos;)</source>
        <translation>%1 (ihre frühere Fassung ist &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was given back its version from before the write that did not finish</source>
        <translation>&apos;%1&apos; hat seine Fassung von vor dem nicht beendeten Schreibvorgang zurückerhalten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was removed: the write that made it did not finish and was taken back</source>
        <translation>&apos;%1&apos; wurde entfernt: der Schreibvorgang, der es anlegte, wurde nicht beendet und zurückgenommen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was completed with what the write that did not finish had written whole</source>
        <translation>&apos;%1&apos; wurde mit dem vervollständigt, was der nicht beendete Schreibvorgang vollständig geschrieben hatte</translation>
    </message>
    <message>
        <source>Setting files aside is not supported on this system</source>
        <translation>Dateien beiseitelegen wird auf diesem System nicht unterstützt</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos; for its backup: %2</source>
        <translation>&apos;%1&apos; kann für seine Sicherungskopie nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no regular file</source>
        <translation>&apos;%1&apos; ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a regular file</source>
        <translation>&apos;%1&apos; ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a named pipe, not a regular file</source>
        <translation>&apos;%1&apos; ist eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a socket, not a regular file</source>
        <translation>&apos;%1&apos; ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device, not a regular file</source>
        <translation>&apos;%1&apos; ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot lock &apos;%1&apos; against other programs writing it: %2</source>
        <translation>&apos;%1&apos; kann nicht gegen das Schreiben durch andere Programme gesperrt werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use: another program holds its lock</source>
        <translation>&apos;%1&apos; wird benutzt: ein anderes Programm hält seine Sperre</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos; for its backup: it changed while being read</source>
        <translation>&apos;%1&apos; kann für seine Sicherungskopie nicht gelesen werden: es wurde während des Lesens geändert</translation>
    </message>
    <message>
        <source>Replacing files is not supported on this system</source>
        <translation>Dateien ersetzen wird auf diesem System nicht unterstützt</translation>
    </message>
    <message>
        <source>Cannot write backup file &apos;%1&apos;: %2</source>
        <translation>Die Sicherungsdatei &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>; the backup &apos;%1&apos; now holds the content the file had, its earlier version was not put back: %2</source>
        <translation>; die Sicherungskopie &apos;%1&apos; enthält nun den bisherigen Inhalt der Datei, ihre frühere Fassung wurde nicht zurückgestellt: %2</translation>
    </message>
</context>
<context>
    <name>QtExt_AutoUpdateDialog</name>
    <message>
        <source>Software update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>A new software version is available</source>
        <translation>Eine neue Softwareversion ist verfügbar</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Aktualisierung herunterladen</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Änderungen:</translation>
    </message>
</context>
<context>
    <name>QwtDateTimeScaleDraw</name>
    <message>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>ddd MMM/dd</source>
        <translation>ddd dd.MM.</translation>
    </message>
</context>
<context>
    <name>RM::CaldoryneModel</name>
    <message>
        <source>Warning: Window specified for the inside/floor construction of %1. Window type and area set to zero!</source>
        <translation>Warnung: Fenster für die Innen-/Bodenkonstruktion von %1 angegeben. Fenstertyp und -fläche werden auf null gesetzt!</translation>
    </message>
    <message>
        <source>Adsorption coefficient of %1 is negative but must be &gt;= 0!</source>
        <translation>Der Absorptionsgrad von %1 ist negativ, muss aber &gt;= 0 sein!</translation>
    </message>
    <message>
        <source>Convective heat transfer coefficient R_ue of %1 is negative or zero but must be &gt; 0!</source>
        <translation>Der Wärmeübergangswiderstand R_ue von %1 ist negativ oder null, muss aber &gt; 0 sein!</translation>
    </message>
    <message>
        <source>Convective heat transfer coefficient R_ui of %1 is negative or zero but must be &gt; 0!</source>
        <translation>Der Wärmeübergangswiderstand R_ui von %1 ist negativ oder null, muss aber &gt; 0 sein!</translation>
    </message>
    <message>
        <source>Window area of %1 is negative but must be &gt;= 0!</source>
        <translation>Die Fensterfläche von %1 ist negativ, muss aber &gt;= 0 sein!</translation>
    </message>
    <message>
        <source>Initializing the construction of %1.
</source>
        <translation>Initialisiere die Konstruktion von %1.
</translation>
    </message>
    <message>
        <source>Shading type (Id &apos;%1&apos;) defined for %2, but this surface has no window. Ignoring shading type.</source>
        <translation>Sonnenschutztyp (Id &apos;%1&apos;) für %2 angegeben, aber diese Fläche hat kein Fenster. Der Sonnenschutztyp wird ignoriert.</translation>
    </message>
    <message>
        <source>Error initializing construction type Id &apos;%1&apos; of %2.</source>
        <translation>Fehler beim Initialisieren des Konstruktionstyps Id &apos;%1&apos; von %2.</translation>
    </message>
    <message>
        <source>Error reading the zone temperature series &apos;%1&apos; of %2.</source>
        <translation>Fehler beim Lesen der Zonentemperatur-Zeitreihe &apos;%1&apos; von %2.</translation>
    </message>
    <message>
        <source>The zone temperature series &apos;%1&apos; gives its values in &apos;%2&apos;, no unit of temperature the program knows; it takes %3.</source>
        <translation>Die Zonentemperatur-Zeitreihe &apos;%1&apos; gibt ihre Werte in &apos;%2&apos; an, keiner dem Programm bekannten Temperatureinheit; es nimmt %3.</translation>
    </message>
</context>
<context>
    <name>RM::CaldoryneModelInterface</name>
    <message>
        <source>Enthalpy of the water vapour: moisture loads %1 W, vapour exchanged with the inside surfaces %2 W, dehumidification %3 W.</source>
        <translation>Enthalpie des Wasserdampfs: Feuchtelasten %1 W, mit den inneren Oberflächen ausgetauschter Dampf %2 W, Entfeuchtung %3 W.</translation>
    </message>
    <message>
        <source>The room air gained %1 W in all.</source>
        <translation>Die Raumluft gewann insgesamt %1 W.</translation>
    </message>
    <message>
        <source>mechanical ventilation of %1 m3/h exchanges the room air (%2 m3) every %3 s</source>
        <translation>mechanische Lüftung von %1 m3/h tauscht die Raumluft (%2 m3) alle %3 s aus</translation>
    </message>
    <message>
        <source>natural ventilation of %1 1/h exchanges the room air (%2 m3) every %3 s</source>
        <translation>natürliche Lüftung von %1 1/h tauscht die Raumluft (%2 m3) alle %3 s aus</translation>
    </message>
    <message>
        <source>heating of up to %1 W moves the room air (%2 J/K) by 1 K in %3 s</source>
        <translation>Heizung bis %1 W ändert die Raumluft (%2 J/K) um 1 K in %3 s</translation>
    </message>
    <message>
        <source>cooling of up to %1 W moves the room air (%2 J/K) by 1 K in %3 s</source>
        <translation>Kühlung bis %1 W ändert die Raumluft (%2 J/K) um 1 K in %3 s</translation>
    </message>
    <message>
        <source>persons of %1 W move the room air (%2 J/K) by 1 K in %3 s</source>
        <translation>Personen mit %1 W ändern die Raumluft (%2 J/K) um 1 K in %3 s</translation>
    </message>
    <message>
        <source>equipment of %1 W moves the room air (%2 J/K) by 1 K in %3 s</source>
        <translation>Geräte mit %1 W ändern die Raumluft (%2 J/K) um 1 K in %3 s</translation>
    </message>
    <message>
        <source>The room air changes faster than the integrator&apos;s steps can follow: %1. Lower these values.</source>
        <translation>Die Raumluft ändert sich schneller, als die Schritte des Integrators folgen können: %1. Verringern Sie diese Werte.</translation>
    </message>
    <message>
        <source>The room air temperature</source>
        <translation>Die Raumlufttemperatur</translation>
    </message>
    <message>
        <source>The inside surface temperature of %1</source>
        <translation>Die innere Oberflächentemperatur von %1</translation>
    </message>
    <message>
        <source>Heat onto that surface (%1 m2) at that time: from the room air %2 W, solar gains through windows absorbed there %3 W, radiant heating %4 W.</source>
        <translation>Wärme auf diese Oberfläche (%1 m2) zu diesem Zeitpunkt: aus der Raumluft %2 W, dort absorbierte solare Gewinne durch Fenster %3 W, Strahlungsanteil der Heizung %4 W.</translation>
    </message>
    <message>
        <source>%1 reached %2 C at %3 h of the run (day %4, %5), outside %6 to %7 C, the temperatures the model&apos;s inputs are held to: the run is stopped and has no results.</source>
        <translation>%1 erreichte %2 C bei %3 h der Berechnung (Tag %4, %5), außerhalb von %6 bis %7 C, den Temperaturen, auf die die Eingaben des Modells begrenzt sind: die Berechnung wird abgebrochen und hat keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Loads at that time: heating %1 W, cooling %2 W, persons %3 W, equipment %4 W, solar gains through windows %5 W, natural ventilation %6 W, mechanical ventilation %7 W, transmission through windows %8 W, convection from the inside surfaces %9 W.</source>
        <translation>Lasten zu diesem Zeitpunkt: Heizung %1 W, Kühlung %2 W, Personen %3 W, Geräte %4 W, solare Gewinne durch Fenster %5 W, natürliche Lüftung %6 W, mechanische Lüftung %7 W, Transmission durch Fenster %8 W, Konvektion von den inneren Oberflächen %9 W.</translation>
    </message>
</context>
<context>
    <name>RM::MechanicalVentilationModel</name>
    <message>
        <source>Supply temperature &apos;SupplyTemperature&apos; of the mechanical ventilation model &apos;%1&apos; is %2 C, below absolute zero (-273.15 C): read as %3 C.</source>
        <translation>Zulufttemperatur &apos;SupplyTemperature&apos; der mechanischen Lüftung &apos;%1&apos; ist %2 C, unter dem absoluten Nullpunkt (-273.15 C): gelesen als %3 C.</translation>
    </message>
    <message>
        <source>Maximum supply flow rate &apos;MaxSupplyFlowRate&apos; of the mechanical ventilation model &apos;%1&apos; is %2 m3/h, negative: read as %3 m3/h.</source>
        <translation>Maximaler Zuluftvolumenstrom &apos;MaxSupplyFlowRate&apos; der mechanischen Lüftung &apos;%1&apos; ist %2 m3/h, negativ: gelesen als %3 m3/h.</translation>
    </message>
    <message>
        <source>Heat recovery efficiency &apos;HeatRecoveryEfficiency&apos; of the mechanical ventilation model &apos;%1&apos; is %2, outside 0 to 1: read as %3.</source>
        <translation>Wärmerückgewinnungsgrad &apos;HeatRecoveryEfficiency&apos; der mechanischen Lüftung &apos;%1&apos; ist %2, außerhalb von 0 bis 1: gelesen als %3.</translation>
    </message>
</context>
<context>
    <name>RM::NaturalVentilationModel</name>
    <message>
        <source>Occupancy start time &apos;OccupancyStartTime&apos;</source>
        <translation>Beginn der Nutzungszeit &apos;OccupancyStartTime&apos;</translation>
    </message>
    <message>
        <source>Occupancy end time &apos;OccupancyEndTime&apos;</source>
        <translation>Ende der Nutzungszeit &apos;OccupancyEndTime&apos;</translation>
    </message>
    <message>
        <source>%1 of the natural ventilation model &apos;%2&apos; is &apos;%3&apos;, no time of day (hh:mm:ss from 00:00:00 to 23:59:59): read as %4.</source>
        <translation>%1 der natürlichen Lüftung &apos;%2&apos; ist &apos;%3&apos;, keine Uhrzeit (hh:mm:ss von 00:00:00 bis 23:59:59): gelesen als %4.</translation>
    </message>
</context>
<context>
    <name>RM::OutputManager</name>
    <message>
        <source>The relative humidity of the room air rose above 100 % for %L1 h, up to %L2 %. The model has no condensation: the vapour beyond saturation stays in the air.</source>
        <translation>Die relative Feuchte der Raumluft stieg während %L1 h über 100 %, bis auf %L2 %. Das Modell kennt keine Kondensation: der Wasserdampf über der Sättigung bleibt in der Luft.</translation>
    </message>
    <message>
        <source>This run started from the initial temperature of %L1 C: its energy demands, temperatures and over-temperature hours hold that start-up, which a heavy room takes weeks to leave. The 2-year simulation shows a year without it.</source>
        <translation>Diese Berechnung begann bei der Anfangstemperatur von %L1 °C: ihr Energiebedarf, ihre Temperaturen und Übertemperaturstunden enthalten diesen Anlauf, den ein schwerer Raum erst nach Wochen hinter sich lässt. Die 2-Jahres-Simulation zeigt ein Jahr ohne ihn.</translation>
    </message>
</context>
<context>
    <name>RM::RoomConstruction</name>
    <message>
        <source>Missing or invalid construction type Id. Please select a valid construction type!</source>
        <translation>Fehlende oder ungültige Konstruktionstyp-Id. Bitte wählen Sie einen gültigen Konstruktionstyp!</translation>
    </message>
    <message>
        <source>Error in construction type definition. Open the database and check the construction input data!</source>
        <translation>Fehler in der Definition des Konstruktionstyps. Öffnen Sie die Datenbank und prüfen Sie die Eingabedaten der Konstruktion!</translation>
    </message>
    <message>
        <source>Unknown or undefined window type. Please select a different window for this construction!</source>
        <translation>Unbekannter oder nicht definierter Fenstertyp. Bitte wählen Sie ein anderes Fenster für diese Konstruktion!</translation>
    </message>
    <message>
        <source>Error in definition of the window used in this construction. Open the database and check the input data for this window type!</source>
        <translation>Fehler in der Definition des Fensters dieser Konstruktion. Öffnen Sie die Datenbank und prüfen Sie die Eingabedaten dieses Fenstertyps!</translation>
    </message>
    <message>
        <source>Unknown or undefined shading type. Please select a different shading type for this construction!</source>
        <translation>Unbekannter oder nicht definierter Verschattungstyp. Bitte wählen Sie einen anderen Verschattungstyp für diese Konstruktion!</translation>
    </message>
    <message>
        <source>Error in definition of the shading type used in this construction. Open the database and check the input data for this shading type!</source>
        <translation>Fehler in der Definition des Verschattungstyps dieser Konstruktion. Öffnen Sie die Datenbank und prüfen Sie die Eingabedaten dieses Verschattungstyps!</translation>
    </message>
    <message>
        <source>The total wall area cannot be negative.</source>
        <translation>Die gesamte Wandfläche darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The window area cannot be negative.</source>
        <translation>Die Fensterfläche darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Wall area &apos;AW&apos; is %1 m2.</source>
        <translation>Wandfläche &apos;AW&apos; ist %1 m2.</translation>
    </message>
    <message>
        <source>Window area &apos;AF&apos; is %1 m2.</source>
        <translation>Fensterfläche &apos;AF&apos; ist %1 m2.</translation>
    </message>
    <message>
        <source>surface Id %1</source>
        <translation>Fläche Id %1</translation>
    </message>
</context>
<context>
    <name>RM::RoomTexts</name>
    <message>
        <source>inside</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>fixed temperature</source>
        <translation>feste Temperatur</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>Surfaces without construction type (construction id 0), choose one for each or remove the surface; the run and the model export would leave them out:</source>
        <translation>Flächen ohne Konstruktionstyp (Konstruktions-Id 0), wählen Sie für jede einen Typ oder entfernen Sie die Fläche; die Berechnung und der Modellexport würden sie auslassen:</translation>
    </message>
    <message>
        <source>  surface Id %1: %2, %3/%4 Deg, wall %5 m2</source>
        <translation>  Fläche Id %1: %2, %3/%4 Grad, Wand %5 m2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; -&gt; &apos;%2&apos; (kept absolute: the former and the new folder are reached through different links)</source>
        <translation>&apos;%1&apos; -&gt; &apos;%2&apos; (absolut behalten: der bisherige und der neue Ordner werden über verschiedene Verknüpfungen erreicht)</translation>
    </message>
</context>
<context>
    <name>RM::SimulationRun</name>
    <message>
        <source>The folder &apos;%1&apos;, into which a run of this project writes its log and results, holds files that no run wrote:
%2
The run writes nothing there. Move these files or the folder elsewhere, or save the project under another name, and start the run again.</source>
        <translation>Der Ordner &apos;%1&apos;, in den eine Berechnung dieses Projekts ihr Protokoll und ihre Ergebnisse schreibt, enthält Dateien, die keine Berechnung geschrieben hat:
%2
Die Berechnung schreibt dort nichts. Verschieben Sie diese Dateien oder den Ordner an einen anderen Ort, oder speichern Sie das Projekt unter einem anderen Namen, und starten Sie die Berechnung erneut.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists and is not a directory</source>
        <translation>&apos;%1&apos; ist vorhanden, aber kein Ordner</translation>
    </message>
    <message>
        <source>cannot write in &apos;%1&apos;: %2</source>
        <translation>in &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>reason unknown</source>
        <translation>Grund unbekannt</translation>
    </message>
    <message>
        <source>Cannot create run directory &apos;%1&apos;: %2.</source>
        <translation>Der Ordner des Rechenlaufs &apos;%1&apos; kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;</source>
        <translation>Der Ordner &apos;%1&apos; kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>RM::UserDatabaseFiles</name>
    <message>
        <source>Cannot lock &apos;%1&apos; against other windows writing the user database at the same time: %2</source>
        <translation>&apos;%1&apos; kann nicht gegen andere Fenster gesperrt werden, die die Benutzerdatenbank zur selben Zeit schreiben: %2</translation>
    </message>
    <message>
        <source>The wait for the lock &apos;%1&apos;, held by another window or program, was cancelled</source>
        <translation>Das Warten auf die Sperre &apos;%1&apos;, die ein anderes Fenster oder Programm hält, wurde abgebrochen</translation>
    </message>
    <message>
        <source>Another window or program held the lock &apos;%1&apos; for more than %2 s</source>
        <translation>Ein anderes Fenster oder Programm hielt die Sperre &apos;%1&apos; länger als %2 s</translation>
    </message>
    <message>
        <source>Cannot open lock file &apos;%1&apos;: it is a symbolic link, the lock is never taken through a link (remove it)</source>
        <translation>Die Sperrdatei &apos;%1&apos; kann nicht geöffnet werden: sie ist eine symbolische Verknüpfung, durch eine Verknüpfung wird nie gesperrt (entfernen Sie sie)</translation>
    </message>
    <message>
        <source>Cannot open lock file &apos;%1&apos;: it belongs to another user (%2) and this user may neither read nor write it (%3). The owner of the folder may remove it.</source>
        <translation>Die Sperrdatei &apos;%1&apos; kann nicht geöffnet werden: sie gehört einem anderen Benutzer (%2), und dieser Benutzer darf sie weder lesen noch schreiben (%3). Der Eigentümer des Ordners kann sie entfernen.</translation>
    </message>
    <message>
        <source>Cannot open lock file &apos;%1&apos;: %2</source>
        <translation>Die Sperrdatei &apos;%1&apos; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: all %2 names of copies are taken</source>
        <translation>&apos;%1&apos;: alle %2 Namen für Kopien sind vergeben</translation>
    </message>
    <message>
        <source>Not put back: %1</source>
        <translation>Nicht zurückgestellt: %1</translation>
    </message>
    <message>
        <source>The user database could not be merged with the files (%1); this window&apos;s tables are as they were</source>
        <translation>Die Benutzerdatenbank konnte nicht mit den Dateien zusammengeführt werden (%1); die Tabellen dieses Fensters sind unverändert</translation>
    </message>
    <message>
        <source>Cannot create directory &apos;%1&apos;.</source>
        <translation>Der Ordner &apos;%1&apos; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read completely and no copy of it could be made (%2), it is not replaced</source>
        <translation>&apos;%1&apos; konnte nicht vollständig gelesen werden, und es konnte keine Kopie davon angelegt werden (%2); die Datei wird nicht ersetzt</translation>
    </message>
</context>
<context>
    <name>RM::ValueChecks</name>
    <message>
        <source>The zone temperature series &apos;%1&apos; has values at hour 0 (%2) and at hour 8760 (%3): the series repeats every year, so both stand for the same time. Remove the line of hour 0 or that of hour 8760, or give both the same value.</source>
        <translation>Die Zonentemperaturreihe &apos;%1&apos; hat Werte bei Stunde 0 (%2) und bei Stunde 8760 (%3): Die Reihe wiederholt sich jedes Jahr, beide stehen also für denselben Zeitpunkt. Entfernen Sie die Zeile der Stunde 0 oder die der Stunde 8760, oder geben Sie beiden denselben Wert.</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 0 and &lt;= %2</source>
        <translation>%1 0 und &lt;= %2</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; (Id %3)</source>
        <translation>%1 &apos;%2&apos; (Id %3)</translation>
    </message>
    <message>
        <source>%1 of %2 is %3 but must be %4!</source>
        <translation>%1 (%2) ist %3, muss aber %4 sein!</translation>
    </message>
    <message>
        <source>%1 schedule</source>
        <translation>%1 (Zeitplan)</translation>
    </message>
    <message>
        <source>the room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Floor area &apos;Area&apos;</source>
        <translation>Grundfläche &apos;Area&apos;</translation>
    </message>
    <message>
        <source>Height &apos;Height&apos;</source>
        <translation>Raumhöhe &apos;Height&apos;</translation>
    </message>
    <message>
        <source>Initial temperature &apos;TInitial&apos;</source>
        <translation>Anfangstemperatur &apos;TInitial&apos;</translation>
    </message>
    <message>
        <source>Initial relative humidity &apos;RHInitial&apos;</source>
        <translation>Relative Anfangsfeuchte &apos;RHInitial&apos;</translation>
    </message>
    <message>
        <source>Ground reflectance &apos;Albedo&apos;</source>
        <translation>Bodenreflexionsgrad &apos;Albedo&apos;</translation>
    </message>
    <message>
        <source>Convective fraction of heating/cooling &apos;GammaHC&apos;</source>
        <translation>Konvektiver Anteil von Heizung/Kühlung &apos;GammaHC&apos;</translation>
    </message>
    <message>
        <source>Convective fraction of solar gains &apos;GammaRad&apos;</source>
        <translation>Konvektiver Anteil der solaren Gewinne &apos;GammaRad&apos;</translation>
    </message>
    <message>
        <source>Additional mass &apos;AdditionalMass&apos;</source>
        <translation>Zusätzliche Masse &apos;AdditionalMass&apos;</translation>
    </message>
    <message>
        <source>Heat capacity of additional mass &apos;AdditionalMassHeatCapacity&apos;</source>
        <translation>Wärmekapazität der zusätzlichen Masse &apos;AdditionalMassHeatCapacity&apos;</translation>
    </message>
    <message>
        <source>heating model</source>
        <translation>Heizmodell</translation>
    </message>
    <message>
        <source>Maximum power &apos;MaxPower&apos;</source>
        <translation>Maximale Leistung &apos;MaxPower&apos;</translation>
    </message>
    <message>
        <source>Set point</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>cooling model</source>
        <translation>Kühlmodell</translation>
    </message>
    <message>
        <source>Maximum power curve</source>
        <translation>Kennlinie der maximalen Leistung</translation>
    </message>
    <message>
        <source>Humidity set point</source>
        <translation>Feuchtesollwert</translation>
    </message>
    <message>
        <source>mechanical ventilation model</source>
        <translation>Modell der mechanischen Lüftung</translation>
    </message>
    <message>
        <source>Supply temperature &apos;SupplyTemperature&apos;</source>
        <translation>Zulufttemperatur &apos;SupplyTemperature&apos;</translation>
    </message>
    <message>
        <source>Maximum supply flow rate &apos;MaxSupplyFlowRate&apos;</source>
        <translation>Maximaler Zuluftvolumenstrom &apos;MaxSupplyFlowRate&apos;</translation>
    </message>
    <message>
        <source>Heat recovery efficiency &apos;HeatRecoveryEfficiency&apos;</source>
        <translation>Wärmerückgewinnungsgrad &apos;HeatRecoveryEfficiency&apos;</translation>
    </message>
    <message>
        <source>Heat recovery set point &apos;HeatRecoverySetpoint&apos;</source>
        <translation>Sollwert der Wärmerückgewinnung &apos;HeatRecoverySetpoint&apos;</translation>
    </message>
    <message>
        <source>Ventilation rate</source>
        <translation>Luftwechsel</translation>
    </message>
    <message>
        <source>natural ventilation model</source>
        <translation>Modell der natürlichen Lüftung</translation>
    </message>
    <message>
        <source>Air change rate</source>
        <translation>Luftwechselrate</translation>
    </message>
    <message>
        <source>Base air change rate &apos;BaseAirChangeRate&apos;</source>
        <translation>Grundluftwechsel &apos;BaseAirChangeRate&apos;</translation>
    </message>
    <message>
        <source>Night air change rate &apos;BaseAirChangeRateNight&apos;</source>
        <translation>Nachtluftwechsel &apos;BaseAirChangeRateNight&apos;</translation>
    </message>
    <message>
        <source>Minimum room temperature &apos;MinTRoom&apos;</source>
        <translation>Minimale Raumtemperatur &apos;MinTRoom&apos;</translation>
    </message>
    <message>
        <source>Room set point &apos;SetTRoom&apos;</source>
        <translation>Raumsollwert &apos;SetTRoom&apos;</translation>
    </message>
    <message>
        <source>Temperature difference &apos;TRoomDifference&apos;</source>
        <translation>Temperaturdifferenz &apos;TRoomDifference&apos;</translation>
    </message>
    <message>
        <source>Night temperature difference &apos;TRoomDifferenceNight&apos;</source>
        <translation>Nächtliche Temperaturdifferenz &apos;TRoomDifferenceNight&apos;</translation>
    </message>
    <message>
        <source>user loads</source>
        <translation>Nutzerlasten</translation>
    </message>
    <message>
        <source>Load per person &apos;PersonLoad&apos;</source>
        <translation>Wärmeabgabe je Person &apos;PersonLoad&apos;</translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <source>Equipment load</source>
        <translation>Gerätelast</translation>
    </message>
    <message>
        <source>Moisture load</source>
        <translation>Feuchtelast</translation>
    </message>
    <message>
        <source>moisture loads</source>
        <translation>Feuchtelasten</translation>
    </message>
    <message>
        <source>shading control model</source>
        <translation>Modell der Verschattungssteuerung</translation>
    </message>
    <message>
        <source>Shading degree</source>
        <translation>Verschattungsgrad</translation>
    </message>
    <message>
        <source>the DIN 4108-2 settings</source>
        <translation>Einstellungen nach DIN 4108-2</translation>
    </message>
    <message>
        <source>Maximum heating power</source>
        <translation>Maximale Heizleistung</translation>
    </message>
    <message>
        <source>Enhanced day ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <source>Enhanced night ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <source>Orientation &apos;orientation&apos;</source>
        <translation>Orientierung &apos;orientation&apos;</translation>
    </message>
    <message>
        <source>Inclination &apos;inclination&apos;</source>
        <translation>Neigung &apos;inclination&apos;</translation>
    </message>
    <message>
        <source>Wall area &apos;AW&apos;</source>
        <translation>Wandfläche &apos;AW&apos;</translation>
    </message>
    <message>
        <source>Window area &apos;AF&apos;</source>
        <translation>Fensterfläche &apos;AF&apos;</translation>
    </message>
    <message>
        <source>Adsorption coefficient &apos;ad&apos;</source>
        <translation>Absorptionsgrad &apos;ad&apos;</translation>
    </message>
    <message>
        <source>Outside surface resistance &apos;R_ue&apos;</source>
        <translation>Äußerer Wärmeübergangswiderstand &apos;R_ue&apos;</translation>
    </message>
    <message>
        <source>Inside surface resistance &apos;R_ui&apos;</source>
        <translation>Innerer Wärmeübergangswiderstand &apos;R_ui&apos;</translation>
    </message>
    <message>
        <source>Outside vapour transfer coefficient &apos;beta_e&apos;</source>
        <translation>Äußerer Dampfübergangskoeffizient &apos;beta_e&apos;</translation>
    </message>
    <message>
        <source>Inside vapour transfer coefficient &apos;beta_i&apos;</source>
        <translation>Innerer Dampfübergangskoeffizient &apos;beta_i&apos;</translation>
    </message>
    <message>
        <source>Zone temperature &apos;zoneT&apos;</source>
        <translation>Zonentemperatur &apos;zoneT&apos;</translation>
    </message>
    <message>
        <source>Zone relative humidity &apos;zoneRH&apos;</source>
        <translation>Relative Feuchte der Zone &apos;zoneRH&apos;</translation>
    </message>
    <message>
        <source>Layer thickness &apos;d&apos;</source>
        <translation>Schichtdicke &apos;d&apos;</translation>
    </message>
    <message>
        <source>construction type</source>
        <translation>Konstruktionstyp</translation>
    </message>
    <message>
        <source>material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Thermal conductivity &apos;lambda&apos;</source>
        <translation>Wärmeleitfähigkeit &apos;lambda&apos;</translation>
    </message>
    <message>
        <source>Density &apos;rho&apos;</source>
        <translation>Rohdichte &apos;rho&apos;</translation>
    </message>
    <message>
        <source>Heat capacity &apos;cT&apos;</source>
        <translation>Spezifische Wärmekapazität &apos;cT&apos;</translation>
    </message>
    <message>
        <source>Vapour diffusion resistance &apos;mu&apos;</source>
        <translation>Wasserdampf-Diffusionswiderstandszahl &apos;mu&apos;</translation>
    </message>
    <message>
        <source>Phase change enthalpy &apos;HPCM&apos;</source>
        <translation>Phasenwechselenthalpie &apos;HPCM&apos;</translation>
    </message>
    <message>
        <source>Phase change temperature &apos;TPCMLow&apos;</source>
        <translation>Phasenwechseltemperatur &apos;TPCMLow&apos;</translation>
    </message>
    <message>
        <source>Sorption isotherm</source>
        <translation>Sorptionsisotherme</translation>
    </message>
    <message>
        <source>window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <source>Thermal transmittance &apos;U&apos;</source>
        <translation>Wärmedurchgangskoeffizient &apos;U&apos;</translation>
    </message>
    <message>
        <source>Solar heat gain coefficient &apos;g&apos;</source>
        <translation>Gesamtenergiedurchlassgrad &apos;g&apos;</translation>
    </message>
    <message>
        <source>Glass fraction &apos;f&apos;</source>
        <translation>Glasanteil &apos;f&apos;</translation>
    </message>
    <message>
        <source>Relative solar heat gain coefficient</source>
        <translation>Relativer Gesamtenergiedurchlassgrad</translation>
    </message>
    <message>
        <source>Shading factor &apos;z&apos;</source>
        <translation>Abminderungsfaktor &apos;z&apos;</translation>
    </message>
    <message>
        <source>shading type</source>
        <translation>Verschattungstyp</translation>
    </message>
    <message>
        <source>Zone temperature at time point #%1</source>
        <translation>Zonentemperatur zum Zeitpunkt #%1</translation>
    </message>
    <message>
        <source>file &apos;%1&apos;</source>
        <translation>Datei &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&gt; %1 and &lt;= %2</source>
        <translation>&gt; %1 und &lt;= %2</translation>
    </message>
    <message>
        <source>Material Id %1 of layer %2 of %3 is not in the database!</source>
        <translation>Material-Id %1 der Schicht %2 von %3 steht nicht in der Datenbank!</translation>
    </message>
    <message>
        <source>%1 of %2 needs at least two angles in increasing order!</source>
        <translation>%1 (%2) braucht mindestens zwei Winkel in aufsteigender Folge!</translation>
    </message>
    <message>
        <source>%1 at %2 Deg</source>
        <translation>%1 bei %2 Grad</translation>
    </message>
    <message>
        <source>Zone temperature file &apos;%1&apos; cannot be read as written: its &apos;..&apos; follows a linked or missing folder, so that the name read, &apos;%2&apos;, does not name the file the system opens for &apos;%1&apos;. Write the name without that folder.</source>
        <translation>Die Zonentemperaturdatei &apos;%1&apos; kann nicht wie geschrieben gelesen werden: ihr &apos;..&apos; folgt auf einen verknüpften oder fehlenden Ordner, sodass der gelesene Name &apos;%2&apos; nicht die Datei benennt, die das System für &apos;%1&apos; öffnet. Schreiben Sie den Namen ohne diesen Ordner.</translation>
    </message>
    <message>
        <source>Zone temperature file &apos;%1&apos; does not exist (looked for &apos;%2&apos;).</source>
        <translation>Die Zonentemperaturdatei &apos;%1&apos; existiert nicht (gesucht wurde &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>The zone temperature series &apos;%1&apos; covers hours %2 to %3: a zone temperature series repeats every year and must lie within hours 0 to 8760 of the year.</source>
        <translation>Die Zonentemperaturreihe &apos;%1&apos; umfasst die Stunden %2 bis %3: eine Zonentemperaturreihe wiederholt sich jedes Jahr und muss innerhalb der Stunden 0 bis 8760 des Jahres liegen.</translation>
    </message>
    <message>
        <source>%1 starts at hour %2 of the year: its first value %3 is held from the start of every year of the run.</source>
        <translation>%1 beginnt zur Stunde %2 des Jahres: ihr erster Wert %3 gilt vom Anfang jedes Jahres der Berechnung an.</translation>
    </message>
    <message>
        <source>%1 starts at hour %2, after the start of the run: its first value %3 is held until then.</source>
        <translation>%1 beginnt zur Stunde %2, nach dem Anfang der Berechnung: ihr erster Wert %3 gilt bis dahin.</translation>
    </message>
    <message>
        <source>%1 has no values from hour %2 to hour %3: the values at both hours are joined by a straight line.</source>
        <translation>%1 hat keine Werte von Stunde %2 bis Stunde %3: die Werte beider Stunden werden durch eine Gerade verbunden.</translation>
    </message>
    <message>
        <source>%1 ends at hour %2 of the year: its last value %3 is held to the end of every year of the run.</source>
        <translation>%1 endet zur Stunde %2 des Jahres: ihr letzter Wert %3 gilt bis zum Ende jedes Jahres der Berechnung.</translation>
    </message>
    <message>
        <source>%1 ends at hour %2, before the end of the run (hour %3): its last value %4 is held to the end.</source>
        <translation>%1 endet zur Stunde %2, vor dem Ende der Berechnung (Stunde %3): ihr letzter Wert %4 gilt bis zum Ende.</translation>
    </message>
    <message>
        <source>The time series of the %1 schedule of %2</source>
        <translation>Die Zeitreihe des Profils %1 (%2)</translation>
    </message>
    <message>
        <source>The zone temperature series &apos;%1&apos;</source>
        <translation>Die Zonentemperaturreihe &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>RadiationPlot</name>
    <message>
        <source>Short Wave Radiation Loads</source>
        <translation>Kurzwellige Strahlungslasten</translation>
    </message>
    <message>
        <source>Solar radiation [W/m&lt;sup&gt;2&lt;/sup&gt;]</source>
        <translation>Solarstrahlung [W/m&lt;sup&gt;2&lt;/sup&gt;]</translation>
    </message>
    <message>
        <source>W/m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>W/m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Direct Normal Irradiance</source>
        <translation>Direktstrahlung (normal)</translation>
    </message>
    <message>
        <source>Diffuse Horizontal Irradiance</source>
        <translation>Diffusstrahlung (horizontal)</translation>
    </message>
    <message>
        <source>Missing solar radiation climate data.</source>
        <translation>Fehlende Solarstrahlungs-Klimadaten.</translation>
    </message>
</context>
<context>
    <name>ReportFrameClimate</name>
    <message>
        <source>Climate</source>
        <translation>Klima</translation>
    </message>
    <message>
        <source>A (TRY 2011 Zone 2)</source>
        <translation>A (TRY 2011 Zone 2)</translation>
    </message>
    <message>
        <source>B (TRY 2011 Zone 4)</source>
        <translation>B (TRY 2011 Zone 4)</translation>
    </message>
    <message>
        <source>C (TRY 2011 Zone 12)</source>
        <translation>C (TRY 2011 Zone 12)</translation>
    </message>
    <message>
        <source>Other region</source>
        <translation>Andere Region</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Summer Climate Region according DIN 4108-2 8.1:</source>
        <translation>Sommerklimaregion nach DIN 4108-2 8.1:</translation>
    </message>
    <message>
        <source>Climate Data:</source>
        <translation>Klimadaten:</translation>
    </message>
    <message>
        <source>Albedo:</source>
        <translation>Albedo:</translation>
    </message>
    <message>
        <source>Climate data file:</source>
        <translation>Klimadatendatei:</translation>
    </message>
</context>
<context>
    <name>ReportFrameConstruction</name>
    <message>
        <source>Constructions</source>
        <translation>Konstruktionen</translation>
    </message>
    <message>
        <source>Layers will shown from outside (top) to inside.&lt;br&gt;</source>
        <translation>Die Schichten werden von außen (oben) nach innen gezeigt.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Symbols:&lt;br&gt;</source>
        <translation>Formelzeichen:&lt;br&gt;</translation>
    </message>
    <message>
        <source>d - thickness of layer&lt;br&gt;</source>
        <translation>d - Schichtdicke&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;lambda; - thermal conductivity&lt;br&gt;</source>
        <translation>&amp;lambda; - Wärmeleitfähigkeit&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;rho; - bulk density of dry material&lt;br&gt;</source>
        <translation>&amp;rho; - Rohdichte des trockenen Materials&lt;br&gt;</translation>
    </message>
    <message>
        <source>c - specific heat capacity</source>
        <translation>c - spezifische Wärmekapazität</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>No layers</source>
        <translation>Keine Schichten</translation>
    </message>
</context>
<context>
    <name>ReportFrameExteriorComponents</name>
    <message>
        <source>Components</source>
        <translation>Bauteile</translation>
    </message>
    <message>
        <source>Outer Components</source>
        <translation>Außenbauteile</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Construction name</source>
        <translation>Konstruktionsname</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>No outer walls</source>
        <translation>Keine Außenwände</translation>
    </message>
    <message>
        <source>A - total wall area (including windows)&lt;br&gt;</source>
        <translation>A - gesamte Wandfläche (einschließlich Fenster)&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 - orientation of the component (0 - North, 90 - East)&lt;br&gt;</source>
        <translation>%1 - Orientierung des Bauteils (0 - Nord, 90 - Ost)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;beta; - inclination of the component (90 - wall, 0 - flat roof)&lt;br&gt;</source>
        <translation>&amp;beta; - Neigung des Bauteils (90 - Wand, 0 - Flachdach)&lt;br&gt;</translation>
    </message>
    <message>
        <source>a - absorption coefficient of the outer surface&lt;br&gt;</source>
        <translation>a - Absorptionsgrad der Außenoberfläche&lt;br&gt;</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;si&lt;/sub&gt; - surface resistance inside&lt;br&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt; - innerer Wärmeübergangswiderstand&lt;br&gt;</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;se&lt;/sub&gt; - surface resistance outside</source>
        <translation>R&lt;sub&gt;se&lt;/sub&gt; - äußerer Wärmeübergangswiderstand</translation>
    </message>
</context>
<context>
    <name>ReportFrameFixedTemperatureComponents</name>
    <message>
        <source>; the run held its first value (%1 %3C) before and its last value (%2 %3C) after these hours</source>
        <translation>; die Berechnung hielt ihren ersten Wert (%1 %3C) vor und ihren letzten Wert (%2 %3C) nach diesen Stunden</translation>
    </message>
    <message>
        <source>; the run held its first value (%1 %2C) before these hours</source>
        <translation>; die Berechnung hielt ihren ersten Wert (%1 %2C) vor diesen Stunden</translation>
    </message>
    <message>
        <source>; the run held its last value (%1 %2C) after these hours</source>
        <translation>; die Berechnung hielt ihren letzten Wert (%1 %2C) nach diesen Stunden</translation>
    </message>
    <message>
        <source>Components to areas with fixed temperature</source>
        <translation>Bauteile zu Bereichen mit fester Temperatur</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>U-Value</source>
        <translation>U-Wert</translation>
    </message>
    <message>
        <source>No components</source>
        <translation>Keine Bauteile</translation>
    </message>
    <message>
        <source>A - total wall area&lt;br&gt;</source>
        <translation>A - gesamte Wandfläche&lt;br&gt;</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;si&lt;/sub&gt; - surface resistance inside&lt;br&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt; - innerer Wärmeübergangswiderstand&lt;br&gt;</translation>
    </message>
    <message>
        <source>Zone temperature series &apos;%1&apos;</source>
        <translation>Zonentemperaturreihe &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Zone temperature series &apos;%1&apos;, hours %L2 to %L3</source>
        <translation>Zonentemperaturreihe &apos;%1&apos;, Stunden %L2 bis %L3</translation>
    </message>
    <message>
        <source>T&lt;sub&gt;other&lt;/sub&gt; - temperature of the other side of the wall, or the range of the zone temperature series named below the construction&lt;br&gt;</source>
        <translation>T&lt;sub&gt;other&lt;/sub&gt; - Temperatur auf der anderen Seite der Wand oder der Bereich der unter der Konstruktion genannten Zonentemperaturreihe&lt;br&gt;</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;se&lt;/sub&gt; - surface resistance outside&lt;br&gt;</source>
        <translation>R&lt;sub&gt;se&lt;/sub&gt; - äußerer Wärmeübergangswiderstand&lt;br&gt;</translation>
    </message>
    <message>
        <source>U-value - U-value of the wall with the surface resistances R&lt;sub&gt;si&lt;/sub&gt; and R&lt;sub&gt;se&lt;/sub&gt;, as the calculation applies them</source>
        <translation>U-Wert - U-Wert der Wand mit den Wärmeübergangswiderständen R&lt;sub&gt;si&lt;/sub&gt; und R&lt;sub&gt;se&lt;/sub&gt;, wie die Berechnung sie ansetzt</translation>
    </message>
</context>
<context>
    <name>ReportFrameInnerLoadsHeating</name>
    <message>
        <source>Inner loads</source>
        <translation>Innere Lasten</translation>
    </message>
    <message>
        <source>Load:</source>
        <translation>Last:</translation>
    </message>
    <message>
        <source>Usage time:</source>
        <translation>Nutzungszeit:</translation>
    </message>
    <message>
        <source>daily 0:00 - 24:00 h</source>
        <translation>täglich 0:00 - 24:00 Uhr</translation>
    </message>
    <message>
        <source>Mo. - Fr.  7:00 - 18:00 h</source>
        <translation>Mo. - Fr.  7:00 - 18:00 Uhr</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Room temperature setpoint for heating:</source>
        <translation>Raumtemperatur-Sollwert für die Heizung:</translation>
    </message>
    <message>
        <source>%L1 %2C</source>
        <translation>%L1 %2C</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
</context>
<context>
    <name>ReportFrameInteriorComponents</name>
    <message>
        <source>Inner Components</source>
        <translation>Innenbauteile</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>U-Value</source>
        <translation>U-Wert</translation>
    </message>
    <message>
        <source>No inner components</source>
        <translation>Keine Innenbauteile</translation>
    </message>
    <message>
        <source>A - total wall area&lt;br&gt;</source>
        <translation>A - gesamte Wandfläche&lt;br&gt;</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;si&lt;/sub&gt; - surface resistance inside&lt;br&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt; - innerer Wärmeübergangswiderstand&lt;br&gt;</translation>
    </message>
    <message>
        <source>U-value - U-value of the wall with given surface resistance on both sides</source>
        <translation>U-Wert - U-Wert der Wand mit dem angegebenen Wärmeübergangswiderstand auf beiden Seiten</translation>
    </message>
</context>
<context>
    <name>ReportFrameMiscellaneous</name>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>External shading is not considered</source>
        <translation>Externe Verschattung wird nicht berücksichtigt</translation>
    </message>
    <message>
        <source>No passive cooling systems</source>
        <translation>Keine passiven Kühlsysteme</translation>
    </message>
</context>
<context>
    <name>ReportFrameOtherInputs</name>
    <message>
        <source>Results of other inputs</source>
        <translation>Ergebnisse anderer Eingaben</translation>
    </message>
    <message>
        <source>The project, or a climate or zone temperature file it names, was changed after the simulation run whose inputs and results this report shows. The inputs printed here are those of that run, not those of the project as it is now. Run the simulation again for a report of the current project.</source>
        <translation>Das Projekt oder eine Klima- oder Zonentemperaturdatei, die es nennt, wurde nach der Berechnung geändert, deren Eingaben und Ergebnisse dieser Bericht zeigt. Die hier gedruckten Eingaben sind die dieser Berechnung, nicht die des Projekts in seinem jetzigen Stand. Starten Sie die Berechnung erneut, um einen Bericht des aktuellen Projekts zu erhalten.</translation>
    </message>
</context>
<context>
    <name>ReportFrameProgramDescription</name>
    <message>
        <source>Program description</source>
        <translation>Programmbeschreibung</translation>
    </message>
    <message>
        <source>CALDORYNE is a dynamic simulation model for buildings represented by single zones (one air space and enclosure).&lt;br&gt;</source>
        <translation>CALDORYNE ist ein dynamisches Simulationsmodell für Gebäude, die als Einzelzone (ein Luftraum mit seiner Hülle) abgebildet werden.&lt;br&gt;</translation>
    </message>
    <message>
        <source>It considers the interaction of the building and its envelope constructions with environmental loads, such as temperature and solar radiation and the interaction with the user of building. The physical model is very detailed and solved with a numerical solution method. The solver uses an error controlled time integration method that dynamically adapts time steps and can resolve building system control signals (heating/cooling/ventilation) in an accurate time resolution. The building envelope is calculated with spatial resolution using the Finite-Volume method yielding dynamic temperature profiles across the construction. This enables very detailed predictions of the availability of thermal storage masses utilized for dampening the zone&apos;s temperatures, which is particularly useful for massive constructions used in European/German buildings.&lt;br&gt;&lt;br&gt;</source>
        <translation>Es berücksichtigt die Wechselwirkung des Gebäudes und seiner Hüllkonstruktionen mit den Umweltlasten wie Temperatur und Sonnenstrahlung sowie mit den Nutzern des Gebäudes. Das physikalische Modell ist sehr detailliert und wird mit einem numerischen Lösungsverfahren gelöst. Der Löser verwendet ein fehlergesteuertes Zeitintegrationsverfahren, das die Zeitschritte dynamisch anpasst und Regelsignale der Anlagentechnik (Heizung/Kühlung/Lüftung) zeitlich genau auflösen kann. Die Gebäudehülle wird mit der Finite-Volumen-Methode räumlich aufgelöst berechnet, woraus sich dynamische Temperaturprofile über die Konstruktion ergeben. Dies ermöglicht sehr genaue Aussagen über die Verfügbarkeit thermischer Speichermassen zur Dämpfung der Raumtemperaturen, was besonders für die in europäischen/deutschen Gebäuden üblichen massiven Konstruktionen von Bedeutung ist.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The calculation engine conforms to the requirements of the DIN 4108-2 for dynamic simulation models for summer heat protection calculation/thermal comfort evaluation.</source>
        <translation>Der Rechenkern erfüllt die Anforderungen der DIN 4108-2 an dynamische Simulationsmodelle für den Nachweis des sommerlichen Wärmeschutzes bzw. die Bewertung der thermischen Behaglichkeit.</translation>
    </message>
</context>
<context>
    <name>ReportFrameProjectInfo</name>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bearbeiter:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Thermal simulation for heat protection in summertime according DIN 4108-2 8.4</source>
        <translation>Thermische Simulation zum sommerlichen Wärmeschutz nach DIN 4108-2 8.4</translation>
    </message>
    <message>
        <source>Thermal simulation for heat protection in summertime</source>
        <translation>Thermische Simulation zum sommerlichen Wärmeschutz</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
</context>
<context>
    <name>ReportFrameProjectRemarks</name>
    <message>
        <source>Project remarks</source>
        <translation>Projektbemerkungen</translation>
    </message>
</context>
<context>
    <name>ReportFrameResultsOverTemperature</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>No simulation results available.</source>
        <translation>Keine Simulationsergebnisse vorhanden.</translation>
    </message>
    <message>
        <source>Verification according DIN 4108-2 2013 8.4.1</source>
        <translation>Nachweis nach DIN 4108-2 2013 8.4.1</translation>
    </message>
    <message>
        <source>residential building</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <source>non residential building</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <source>Related to using hours</source>
        <translation>Bezogen auf Nutzungsstunden</translation>
    </message>
    <message>
        <source>Related to operative room temperature</source>
        <translation>Bezogen auf die operative Raumtemperatur</translation>
    </message>
    <message>
        <source>(Region %1)</source>
        <translation>(Region %1)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verification fullfilled.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nachweis erfüllt.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=&quot;red&quot;&gt;Verification failed!&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&quot;red&quot;&gt;Nachweis nicht erfüllt!&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=&quot;red&quot;&gt;No verification: the run covers %L1 h, the assessment needs the %L2 h of a year.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&quot;red&quot;&gt;Kein Nachweis: Die Berechnung umfasst %L1 h, der Nachweis erfordert die %L2 h eines Jahres.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Related to operative room temperature + 2K</source>
        <translation>Bezogen auf die operative Raumtemperatur + 2K</translation>
    </message>
    <message>
        <source>Related to operative room temperature + 4K</source>
        <translation>Bezogen auf die operative Raumtemperatur + 4K</translation>
    </message>
    <message>
        <source>Overtemperature hours</source>
        <translation>Übertemperaturgradstunden</translation>
    </message>
    <message>
        <source>Over-temperature hours</source>
        <translation>Übertemperaturgradstunden</translation>
    </message>
    <message>
        <source>Last year of the run of %L1 h</source>
        <translation>Letztes Jahr der Berechnung über %L1 h</translation>
    </message>
    <message>
        <source>The run covers %L1 h, not the %L2 h of a year.</source>
        <translation>Die Berechnung umfasst %L1 h, nicht die %L2 h eines Jahres.</translation>
    </message>
    <message>
        <source>The results of these hours are not reliable.</source>
        <translation>Die Ergebnisse dieser Stunden sind nicht verlässlich.</translation>
    </message>
</context>
<context>
    <name>ReportFrameRoomData</name>
    <message>
        <source>Room Data</source>
        <translation>Raumdaten</translation>
    </message>
    <message>
        <source>Net Floor Space:</source>
        <translation>Nettogrundfläche:</translation>
    </message>
    <message>
        <source>Clear Room Height:</source>
        <translation>Lichte Raumhöhe:</translation>
    </message>
    <message>
        <source>Room Air Volume:</source>
        <translation>Raumluftvolumen:</translation>
    </message>
    <message>
        <source>Additional thermal mass:</source>
        <translation>Zusätzliche thermische Masse:</translation>
    </message>
    <message>
        <source>Specific Heat Capacity of Thermal Mass:</source>
        <translation>Spezifische Wärmekapazität der thermischen Masse:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kind of building:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gebäudeart:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Residential building&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wohngebäude&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Non-residential building&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nichtwohngebäude&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ReportFrameShading</name>
    <message>
        <source>Shading control</source>
        <translation>Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <source>Full shading:</source>
        <translation>Ständige Verschattung:</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>weekdays (Mo. - Fr.)</source>
        <translation>werktags (Mo. - Fr.)</translation>
    </message>
    <message>
        <source>No shading system</source>
        <translation>Kein Sonnenschutz</translation>
    </message>
    <message>
        <source>Automated shading system</source>
        <translation>Automatisch gesteuerter Sonnenschutz</translation>
    </message>
    <message>
        <source>Global radiation &gt; %L1 W/m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>Globalstrahlung &gt; %L1 W/m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>User defined shading system</source>
        <translation>Benutzerdefinierter Sonnenschutz</translation>
    </message>
    <message>
        <source>For orientation N. NO and NW, inclination %L1%2 and steeper</source>
        <translation>Für die Orientierungen N, NO und NW, Neigung %L1%2 und steiler</translation>
    </message>
    <message>
        <source>For all other orientations and for surfaces flatter than %L1%2</source>
        <translation>Für alle anderen Orientierungen und für Flächen flacher als %L1%2</translation>
    </message>
</context>
<context>
    <name>ReportFrameTemperaturePlot</name>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>temperature [C]</source>
        <translation>Temperatur [C]</translation>
    </message>
    <message>
        <source>%1C assessment value</source>
        <translation>%1C Bewertungswert</translation>
    </message>
    <message>
        <source>Operative indoor temperature</source>
        <translation>Operative Raumtemperatur</translation>
    </message>
    <message>
        <source>Ambient temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <source>No simulation results available.</source>
        <translation>Keine Simulationsergebnisse vorhanden.</translation>
    </message>
    <message>
        <source>Missing temperature climate data.</source>
        <translation>Temperaturdaten des Klimas fehlen.</translation>
    </message>
    <message>
        <source>%1C reference temperature</source>
        <translation>%1C Bezugstemperatur</translation>
    </message>
</context>
<context>
    <name>ReportFrameVentilation</name>
    <message>
        <source>Ventilation</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Basic ventilation</source>
        <translation>Grundlüftung</translation>
    </message>
    <message>
        <source>Whole time</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Outside usage time</source>
        <translation>Außerhalb der Nutzungszeit</translation>
    </message>
    <message>
        <source>Enhanced day ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <source>Enhanced night ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <source>No enhanced day ventilation set</source>
        <translation>Keine erhöhte Taglüftung angesetzt</translation>
    </message>
    <message>
        <source>Only window ventilation</source>
        <translation>Nur Fensterlüftung</translation>
    </message>
    <message>
        <source>Ventilation across floors</source>
        <translation>Geschossübergreifende Lüftung</translation>
    </message>
    <message>
        <source>Mechanical ventilation system</source>
        <translation>Lüftungsanlage</translation>
    </message>
    <message>
        <source>No enhanced night ventilation set</source>
        <translation>Keine erhöhte Nachtlüftung angesetzt</translation>
    </message>
    <message>
        <source>Usage time (%1)</source>
        <translation>Nutzungszeit (%1)</translation>
    </message>
    <message>
        <source>By day (%1)</source>
        <translation>Am Tag (%1)</translation>
    </message>
    <message>
        <source>only while the room is above %L1 %2C and warmer than outside</source>
        <translation>nur solange der Raum über %L1 %2C und wärmer als außen ist</translation>
    </message>
    <message>
        <source>At night (%1)</source>
        <translation>In der Nacht (%1)</translation>
    </message>
    <message>
        <source>only while the room is above the heating setpoint of %L1 %2C and warmer than outside</source>
        <translation>nur solange der Raum über dem Heizungssollwert von %L1 %2C und wärmer als außen ist</translation>
    </message>
</context>
<context>
    <name>ReportFrameWindows</name>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Wall ID</source>
        <translation>Wand-ID</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>U-Value</source>
        <translation>U-Wert</translation>
    </message>
    <message>
        <source>No windows</source>
        <translation>Keine Fenster</translation>
    </message>
    <message>
        <source>A - window area&lt;br&gt;</source>
        <translation>A - Fensterfläche&lt;br&gt;</translation>
    </message>
    <message>
        <source>g - solar transmission for glazing (percentage of transmitted radiation)&lt;br&gt;</source>
        <translation>g - Gesamtenergiedurchlassgrad der Verglasung (Anteil der durchgelassenen Strahlung)&lt;br&gt;</translation>
    </message>
    <message>
        <source>U-value - U-value of the complete window (glazing and frame)</source>
        <translation>U-Wert - U-Wert des gesamten Fensters (Verglasung und Rahmen)</translation>
    </message>
    <message>
        <source>f - glass fraction (1 - all glass, no frame)&lt;br&gt;</source>
        <translation>f - Glasanteil (1 - nur Glas, kein Rahmen)&lt;br&gt;</translation>
    </message>
    <message>
        <source>z - shading value (percentage of transmitted radiation); No - the run closes no shading&lt;br&gt;</source>
        <translation>z - Abminderungsfaktor des Sonnenschutzes (Anteil der durchgelassenen Strahlung); Nein - die Berechnung schließt keinen Sonnenschutz&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wall-ID - ID of ther outer wall there the window is located&lt;br&gt;</source>
        <translation>Wand-ID - ID der Außenwand, in der das Fenster liegt&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>ReportModelTexts</name>
    <message>
        <source>schedule, %L1 to %2</source>
        <translation>Zeitplan, %L1 bis %2</translation>
    </message>
    <message>
        <source>Natural ventilation:</source>
        <translation>Natürliche Lüftung:</translation>
    </message>
    <message>
        <source>Air change rate by schedule</source>
        <translation>Luftwechsel nach Zeitplan</translation>
    </message>
    <message>
        <source>Air change rate:</source>
        <translation>Luftwechsel:</translation>
    </message>
    <message>
        <source>Window ventilation managed by room temperature</source>
        <translation>Fensterlüftung nach Raumtemperatur</translation>
    </message>
    <message>
        <source>Base air change rate:</source>
        <translation>Grundluftwechsel:</translation>
    </message>
    <message>
        <source>Raised air change rate:</source>
        <translation>Erhöhter Luftwechsel:</translation>
    </message>
    <message>
        <source>Raised above room temperature:</source>
        <translation>Erhöht ab Raumtemperatur:</translation>
    </message>
    <message>
        <source>Window ventilation by time of occupancy</source>
        <translation>Fensterlüftung nach Anwesenheitszeit</translation>
    </message>
    <message>
        <source>Base air change rate outside occupancy:</source>
        <translation>Grundluftwechsel außerhalb der Anwesenheit:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Mechanical ventilation:</source>
        <translation>Mechanische Lüftung:</translation>
    </message>
    <message>
        <source>Supply and exhaust air with heat recovery</source>
        <translation>Zu- und Abluft mit Wärmerückgewinnung</translation>
    </message>
    <message>
        <source>Air flow:</source>
        <translation>Luftvolumenstrom:</translation>
    </message>
    <message>
        <source>Heat recovery efficiency:</source>
        <translation>Wärmerückgewinnungsgrad:</translation>
    </message>
    <message>
        <source>Supply air cooling</source>
        <translation>Zuluftkühlung</translation>
    </message>
    <message>
        <source>Supply air temperature:</source>
        <translation>Zulufttemperatur:</translation>
    </message>
    <message>
        <source>Equipment:</source>
        <translation>Geräte:</translation>
    </message>
    <message>
        <source>Occupancy:</source>
        <translation>Belegung:</translation>
    </message>
    <message>
        <source>persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Heat gain per person:</source>
        <translation>Wärmeabgabe je Person:</translation>
    </message>
    <message>
        <source>Heating:</source>
        <translation>Heizung:</translation>
    </message>
    <message>
        <source>Ideal heating up to a maximum power</source>
        <translation>Ideale Heizung bis zu einer Höchstleistung</translation>
    </message>
    <message>
        <source>Room temperature setpoint for heating:</source>
        <translation>Raumtemperatur-Sollwert für die Heizung:</translation>
    </message>
    <message>
        <source>Maximum heating power:</source>
        <translation>Maximale Heizleistung:</translation>
    </message>
    <message>
        <source>Shading:</source>
        <translation>Verschattung:</translation>
    </message>
    <message>
        <source>always closed (shading value z of each window)</source>
        <translation>immer geschlossen (Abminderungsfaktor z des Fensters)</translation>
    </message>
    <message>
        <source>by schedule</source>
        <translation>nach Zeitplan</translation>
    </message>
    <message>
        <source>Shading degree:</source>
        <translation>Verschattungsgrad:</translation>
    </message>
    <message>
        <source>closed above a radiation on the window</source>
        <translation>geschlossen ab einer Einstrahlung auf das Fenster</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>North:</source>
        <translation>Nord:</translation>
    </message>
    <message>
        <source>East:</source>
        <translation>Ost:</translation>
    </message>
    <message>
        <source>South:</source>
        <translation>Süd:</translation>
    </message>
    <message>
        <source>West:</source>
        <translation>West:</translation>
    </message>
    <message>
        <source>Cooling:</source>
        <translation>Kühlung:</translation>
    </message>
    <message>
        <source>Ideal cooling up to a maximum power</source>
        <translation>Ideale Kühlung bis zu einer Höchstleistung</translation>
    </message>
    <message>
        <source>Room temperature setpoint for cooling:</source>
        <translation>Raumtemperatur-Sollwert für die Kühlung:</translation>
    </message>
    <message>
        <source>Maximum cooling power:</source>
        <translation>Maximale Kühlleistung:</translation>
    </message>
    <message>
        <source>%L1 to %2 by the setpoint</source>
        <translation>%L1 bis %2 je nach Sollwert</translation>
    </message>
    <message>
        <source>Relative humidity setpoint for dehumidification:</source>
        <translation>Sollwert der relativen Feuchte für die Entfeuchtung:</translation>
    </message>
    <message>
        <source>Window in wall %1 (&amp;#981; %L2%3, &amp;beta; %L4%3):</source>
        <translation>Fenster in Wand %1 (&amp;#981; %L2%3, &amp;beta; %L4%3):</translation>
    </message>
    <message>
        <source>no shading type</source>
        <translation>kein Sonnenschutztyp</translation>
    </message>
    <message>
        <source>%1, always closed</source>
        <translation>%1, immer geschlossen</translation>
    </message>
    <message>
        <source>%1, closed on weekdays (Mo. - Fr.)</source>
        <translation>%1, werktags geschlossen (Mo. - Fr.)</translation>
    </message>
    <message>
        <source>%1, closed by the shading degree</source>
        <translation>%1, nach dem Verschattungsgrad geschlossen</translation>
    </message>
    <message>
        <source>%1, closed above %2</source>
        <translation>%1, geschlossen über %2</translation>
    </message>
    <message>
        <source>never closed (no shading control)</source>
        <translation>nie geschlossen (keine Sonnenschutzsteuerung)</translation>
    </message>
    <message>
        <source>%1, closed above %2 (flatter than %L3%4: as horizontal)</source>
        <translation>%1, geschlossen über %2 (flacher als %L3%4: wie horizontal)</translation>
    </message>
</context>
<context>
    <name>ReportPageAdvice</name>
    <message>
        <source>The report cannot print the text &quot;%1...&quot; (%2 letters): a cell of its tables holds at most %3 letters. Shorten it where it is given (a name in the database or in the project).</source>
        <translation>Der Bericht kann den Text &quot;%1...&quot; (%2 Zeichen) nicht drucken: Eine Zelle seiner Tabellen fasst höchstens %3 Zeichen. Kürzen Sie ihn dort, wo er angegeben ist (ein Name in der Datenbank oder im Projekt).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>font size %1 pt (%2)</source>
        <translation>Schriftgröße %1 pt (%2)</translation>
    </message>
    <message>
        <source>landscape orientation in the page setup (%1)</source>
        <translation>Querformat in der Seiteneinrichtung (%1)</translation>
    </message>
    <message>
        <source>portrait orientation in the page setup (%1)</source>
        <translation>Hochformat in der Seiteneinrichtung (%1)</translation>
    </message>
    <message>
        <source>margins of %1 mm at top and bottom and %2 mm left and right in the page setup (%3)</source>
        <translation>Ränder von %1 mm oben und unten und %2 mm links und rechts in der Seiteneinrichtung (%3)</translation>
    </message>
    <message>
        <source>top and bottom margins of %1 mm in the page setup (%2)</source>
        <translation>Ränder oben und unten von %1 mm in der Seiteneinrichtung (%2)</translation>
    </message>
    <message>
        <source>left and right margins of %1 mm in the page setup (%2)</source>
        <translation>Ränder links und rechts von %1 mm in der Seiteneinrichtung (%2)</translation>
    </message>
    <message>
        <source>paper %1 in the page setup and font size %2 pt (%3)</source>
        <translation>Papier %1 in der Seiteneinrichtung und Schriftgröße %2 pt (%3)</translation>
    </message>
    <message>
        <source>paper %1 in the page setup (%2)</source>
        <translation>Papier %1 in der Seiteneinrichtung (%2)</translation>
    </message>
    <message>
        <source>the section %1 switched off (%2)</source>
        <translation>Abschnitt %1 ausgeschaltet (%2)</translation>
    </message>
    <message>
        <source>the sections %1 switched off (%2)</source>
        <translation>Abschnitte %1 ausgeschaltet (%2)</translation>
    </message>
    <message>
        <source>The report does not fit on this page: at %1 pt a page needs a body at least %2 mm wide, this page setup leaves %3 mm.</source>
        <translation>Der Bericht passt nicht auf diese Seite: bei %1 pt braucht eine Seite zwischen den Rändern mindestens %2 mm Breite, diese Seiteneinrichtung lässt %3 mm.</translation>
    </message>
    <message>
        <source>The report does not fit on this page: at %1 pt a page needs at least %2 mm between header and footer, this page setup leaves %3 mm.</source>
        <translation>Der Bericht passt nicht auf diese Seite: bei %1 pt braucht eine Seite mindestens %2 mm zwischen Kopf- und Fußzeile, diese Seiteneinrichtung lässt %3 mm.</translation>
    </message>
    <message>
        <source>The report does not fit on this page: at %1 pt and this width a text of it would run over more than %2 pages, more than the report can lay out.</source>
        <translation>Der Bericht passt nicht auf diese Seite: bei %1 pt und dieser Breite liefe ein Text des Berichts über mehr als %2 Seiten, mehr als der Bericht setzen kann.</translation>
    </message>
    <message>
        <source>This is what the section %1 needs.</source>
        <translation>So viel braucht der Abschnitt %1.</translation>
    </message>
    <message>
        <source>This is what the sections %1 need.</source>
        <translation>So viel brauchen die Abschnitte %1.</translation>
    </message>
    <message>
        <source>Any one of these changes lets it fit:</source>
        <translation>Jede dieser Änderungen allein lässt ihn passen:</translation>
    </message>
    <message>
        <source>No change of the font size, the orientation, the margins, the paper (up to %1) or the sections lets it fit.</source>
        <translation>Keine Änderung der Schriftgröße, der Ausrichtung, der Ränder, des Papiers (bis %1) oder der Abschnitte lässt ihn passen.</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>Report preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Room data</source>
        <translation>Raumdaten</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Klima</translation>
    </message>
    <message>
        <source>Components and windows</source>
        <translation>Bauteile und Fenster</translation>
    </message>
    <message>
        <source>Constructions</source>
        <translation>Konstruktionen</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Inner loads and heating</source>
        <translation>Innere Lasten und Heizung</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Verschattung</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Results: hours of over-temperature</source>
        <translation>Ergebnisse: Übertemperaturstunden</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Temperaturdiagramm</translation>
    </message>
    <message>
        <source>Project remarks</source>
        <translation>Projektbemerkungen</translation>
    </message>
    <message>
        <source>Program description</source>
        <translation>Programmbeschreibung</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Custom zoom</source>
        <translation>Eigener Zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Seitenzahlen</translation>
    </message>
    <message>
        <source>Over-temperature hours of case P2</source>
        <translation>Übertemperaturstunden des Falls P2</translation>
    </message>
    <message>
        <source>Over-temperature hours of case P4</source>
        <translation>Übertemperaturstunden des Falls P4</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Seite einrichten...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Write PDF...</source>
        <translation>PDF schreiben...</translation>
    </message>
    <message>
        <source>Export page...</source>
        <translation>Seite exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Error while printing report.
%1!</source>
        <translation>Fehler beim Drucken des Berichts.
%1!</translation>
    </message>
    <message>
        <source>PDF export</source>
        <translation>PDF-Export</translation>
    </message>
    <message>
        <source>Cannot write PDF file &apos;%1&apos;. See the log file &apos;%2&apos; for details.</source>
        <translation>PDF-Datei &apos;%1&apos; kann nicht geschrieben werden. Details stehen in der Protokolldatei &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Cannot write PDF file &apos;%1&apos;: %2.
See the log file &apos;%3&apos; for details.</source>
        <translation>PDF-Datei &apos;%1&apos; kann nicht geschrieben werden: %2.
Details stehen in der Protokolldatei &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; exists. Replace it?</source>
        <translation>Datei &apos;%1&apos; existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>The chosen pages lie past the last page of the report (page %1): nothing was printed.</source>
        <translation>Die gewählten Seiten liegen hinter der letzten Seite des Berichts (Seite %1): es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Error while printing report.
%1</source>
        <translation>Fehler beim Drucken des Berichts.
%1</translation>
    </message>
    <message>
        <source>Cannot print the report on printer &apos;%1&apos;. See the log file &apos;%2&apos; for details.</source>
        <translation>Der Bericht kann nicht auf dem Drucker &apos;%1&apos; gedruckt werden. Details stehen in der Protokolldatei &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1 x %2 mm, margins %3 mm</source>
        <translation>%1 x %2 mm, Ränder %3 mm</translation>
    </message>
    <message>
        <source>The printer prints on another page than the preview shows: %1 in place of %2. The report is laid out again for the printer&apos;s page. Print?</source>
        <translation>Der Drucker druckt auf eine andere Seite als die Vorschau zeigt: %1 statt %2. Der Bericht wird für die Seite des Druckers neu umbrochen. Drucken?</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seiteneinrichtung</translation>
    </message>
    <message>
        <source>The margins leave no room for the report: the paper is %1 x %2 mm, the margins take %3 mm of its width (left and right) and %4 mm of its height (top and bottom). The page setup stays as it was.</source>
        <translation>Die Ränder lassen dem Bericht keinen Platz: das Papier ist %1 x %2 mm groß, die Ränder nehmen %3 mm seiner Breite (links und rechts) und %4 mm seiner Höhe (oben und unten). Die Seiteneinrichtung bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The report does not fit on this page.</source>
        <translation>Der Bericht passt nicht auf diese Seite.</translation>
    </message>
    <message>
        <source>The PDF file is incomplete (disk full?)</source>
        <translation>Die PDF-Datei ist unvollständig (Datenträger voll?)</translation>
    </message>
</context>
<context>
    <name>ResultsWidget</name>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <source>EN 15251</source>
        <translation>EN 15251</translation>
    </message>
    <message>
        <source>Radiation Loads</source>
        <translation>Strahlungslasten</translation>
    </message>
    <message>
        <source>Hourly Thermal Loads</source>
        <translation>Wärmelasten stündlich</translation>
    </message>
    <message>
        <source>Hourly Moisture Loads</source>
        <translation>Feuchtelasten stündlich</translation>
    </message>
    <message>
        <source>Monthly Thermal Load</source>
        <translation>Wärmelast monatlich</translation>
    </message>
    <message>
        <source>Annual Results</source>
        <translation>Jahresergebnisse</translation>
    </message>
    <message>
        <source>The inputs have changed since the simulation run whose results are shown here: the results belong to the inputs of that run. Run the simulation again for results of the current inputs.</source>
        <translation>Die Eingaben wurden seit der Berechnung geändert, deren Ergebnisse hier gezeigt werden: Die Ergebnisse gehören zu den Eingaben dieser Berechnung. Starten Sie die Berechnung erneut, um Ergebnisse der aktuellen Eingaben zu erhalten.</translation>
    </message>
</context>
<context>
    <name>RoomModelDialog</name>
    <message>
        <source>; %1 more, listed in the tooltip</source>
        <translation>; %1 weitere, im Tooltip aufgeführt</translation>
    </message>
    <message>
        <source>The project file holds parts of its database items that this version does not read: %1. Save leaves them out; the backup file of the project keeps the version Save replaces.</source>
        <translation>Die Projektdatei enthält Teile ihrer Datenbankeinträge, die diese Version nicht liest: %1. Speichern lässt sie weg; die Sicherungsdatei des Projekts behält die Fassung, die Speichern ersetzt.</translation>
    </message>
    <message>
        <source>Set the record aside</source>
        <translation>Protokoll beiseitelegen</translation>
    </message>
    <message>
        <source>Moves the records of writes left beside the project and the files they name into a new folder beside it; nothing is removed.</source>
        <translation>Verschiebt die Protokolle von Schreibvorgängen neben dem Projekt und die Dateien, die sie nennen, in einen neuen Ordner daneben; nichts wird entfernt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write project file &apos;%1&apos;:
%2

The file was left as it was. Its backup was replaced, and the earlier backup is kept under the name given above.</source>
        <translation>Die Projektdatei &apos;%1&apos; konnte nicht geschrieben werden:
%2

Die Datei ist unverändert. Ihre Sicherungskopie wurde ersetzt; die frühere Sicherungskopie liegt unter dem oben genannten Namen.</translation>
    </message>
    <message>
        <source>Geometry and Climate</source>
        <translation>Geometrie und Klima</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Mechanical Ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <source>Infiltration</source>
        <translation>Infiltration</translation>
    </message>
    <message>
        <source>Internal gains (equipment)</source>
        <translation>Innere Lasten (Geräte)</translation>
    </message>
    <message>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Lasten (Personen)</translation>
    </message>
    <message>
        <source>Shading Control</source>
        <translation>Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <source>Moisture Loads</source>
        <translation>Feuchtelasten</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>%1 - The Thermal Room Model - Version %2</source>
        <translation>%1 - Das thermische Raummodell - Version %2</translation>
    </message>
    <message>
        <source>%1 - The Thermal Room Model - Version %2 - %3</source>
        <translation>%1 - Das thermische Raummodell - Version %2 - %3</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Couldn&apos;t open file &apos;%1&apos; for reading.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>Error reading file, see logfile for details. Error message:
%1</source>
        <translation>Fehler beim Lesen der Datei, Details in der Protokolldatei. Fehlermeldung:
%1</translation>
    </message>
    <message>
        <source>Error reading file, see logfile for details.</source>
        <translation>Fehler beim Lesen der Datei, Details in der Protokolldatei.</translation>
    </message>
    <message>
        <source>Room model projects (*.rmxml);;All files(*.*)</source>
        <translation>Raummodell-Projekte (*.rmxml);;Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Save Project File</source>
        <translation>Projektdatei speichern</translation>
    </message>
    <message>
        <source>Would you like to save the project file?</source>
        <translation>Möchten Sie die Projektdatei speichern?</translation>
    </message>
    <message>
        <source>Select Room-Model Project File</source>
        <translation>Raummodell-Projektdatei wählen</translation>
    </message>
    <message>
        <source>Write Error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Room-Model</source>
        <translation>Raummodell</translation>
    </message>
    <message>
        <source>Wrote project file &apos;%1&apos;.</source>
        <translation>Projektdatei &apos;%1&apos; geschrieben.</translation>
    </message>
    <message>
        <source>Open Room-Model Project</source>
        <translation>Raummodell-Projekt öffnen</translation>
    </message>
    <message>
        <source>Project not yet saved</source>
        <translation>Projekt noch nicht gespeichert</translation>
    </message>
    <message>
        <source>Please save the project at least once before running the simulation (otherwise the output directory is undefined)!</source>
        <translation>Bitte speichern Sie das Projekt mindestens einmal, bevor Sie die Simulation starten (sonst ist das Ausgabeverzeichnis nicht festgelegt)!</translation>
    </message>
    <message>
        <source>Select target directory</source>
        <translation>Zielverzeichnis wählen</translation>
    </message>
    <message>
        <source>The DIN 4108-2 assessment uses its own boundary conditions in place of the heating, cooling, ventilation, internal gains and moisture load pages: these pages are locked while it is chosen.</source>
        <translation>Der Nachweis nach DIN 4108-2 verwendet eigene Randbedingungen anstelle der Seiten Heizung, Kühlung, Lüftung, innere Lasten und Feuchtelasten: Diese Seiten sind gesperrt, solange er gewählt ist.</translation>
    </message>
    <message>
        <source>The DIN 4108-2 assessment runs with the climate files of its regions: the location &apos;%1&apos; is replaced by &apos;%2&apos;.</source>
        <translation>Der Nachweis nach DIN 4108-2 rechnet mit den Klimadateien seiner Regionen: Der Standort &apos;%1&apos; wird durch &apos;%2&apos; ersetzt.</translation>
    </message>
    <message>
        <source>The climate data for location/file &apos;%1&apos; cannot be found. The location &apos;%2&apos; replaces it.</source>
        <translation>Die Klimadaten für den Standort/die Datei &apos;%1&apos; wurden nicht gefunden. Der Standort &apos;%2&apos; ersetzt ihn.</translation>
    </message>
    <message>
        <source>The climate data file &apos;%1&apos; cannot be read: %2
The location &apos;%3&apos; replaces it.</source>
        <translation>Die Klimadatei &apos;%1&apos; kann nicht gelesen werden: %2
Der Standort &apos;%3&apos; ersetzt sie.</translation>
    </message>
    <message>
        <source>Missing climate data</source>
        <translation>Fehlende Klimadaten</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Project file changed</source>
        <translation>Projektdatei geändert</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was changed by another program or another Caldoryne window since it was loaded or saved here.
Overwrite it with this project?</source>
        <translation>Die Datei &apos;%1&apos; wurde seit dem Laden oder Speichern hier von einem anderen Programm oder einem anderen Caldoryne-Fenster geändert.
Soll sie mit diesem Projekt überschrieben werden?</translation>
    </message>
    <message>
        <source>Couldn&apos;t write project file &apos;%1&apos;:
%2

The file and its backup were left as they were.</source>
        <translation>Die Projektdatei &apos;%1&apos; konnte nicht geschrieben werden:
%2

Die Datei und ihre Sicherungskopie sind unverändert.</translation>
    </message>
    <message>
        <source>Items of the project differ from the database items of the same id and were added to the database as copies: %1</source>
        <translation>Elemente des Projekts weichen von den Datenbankelementen gleicher ID ab und wurden als Kopien in die Datenbank aufgenommen: %1</translation>
    </message>
    <message>
        <source>File in use</source>
        <translation>Datei in Benutzung</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is in use: another program is writing it and holds its lock.
Retry when it has finished, or cancel the Save (the project stays open with its edits).</source>
        <translation>Die Datei &apos;%1&apos; ist in Benutzung: ein anderes Programm schreibt sie und hält ihre Sperre.
Wiederholen Sie, wenn es fertig ist, oder brechen Sie das Speichern ab (das Projekt bleibt mit seinen Änderungen geöffnet).</translation>
    </message>
    <message>
        <source>The schedule &apos;%1&apos; holds values that Save does not keep: the file keeps only the values of its type &apos;%2&apos;, as written there.</source>
        <translation>Der Zeitplan &apos;%1&apos; enthält Werte, die Speichern nicht behält: die Datei behält nur die Werte seines Typs &apos;%2&apos;, so wie sie dort geschrieben werden.</translation>
    </message>
    <message>
        <source>The initial relative humidity of %L1 % is a value that Save does not keep: the file holds it only with the moisture balance on, and a read of it gives %L2 %.</source>
        <translation>Die Anfangsfeuchte von %L1 % ist ein Wert, den Speichern nicht behält: die Datei enthält ihn nur bei eingeschalteter Feuchtebilanz, und beim Lesen ergibt sich %L2 %.</translation>
    </message>
    <message>
        <source>Surface without construction</source>
        <translation>Fläche ohne Konstruktion</translation>
    </message>
    <message>
        <source>Nothing was started: results without these surfaces would belong to another room.</source>
        <translation>Nichts wurde gestartet: Ergebnisse ohne diese Flächen gehörten zu einem anderen Raum.</translation>
    </message>
    <message>
        <source>Go to the surface</source>
        <translation>Zur Fläche</translation>
    </message>
    <message>
        <source>Values of the project file were corrected when read: %1 Save writes the corrected values.</source>
        <translation>Werte der Projektdatei wurden beim Lesen korrigiert: %1 Speichern schreibt die korrigierten Werte.</translation>
    </message>
    <message>
        <source>Project file created</source>
        <translation>Projektdatei angelegt</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was created by another program or another Caldoryne window after its name was chosen here.
Overwrite it with this project? Its content is kept as &apos;%2&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wurde von einem anderen Programm oder einem anderen Caldoryne-Fenster angelegt, nachdem ihr Name hier gewählt wurde.
Mit diesem Projekt überschreiben? Ihr Inhalt bleibt als &apos;%2&apos; erhalten.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos;</source>
        <translation>Die Datei &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The user database in &apos;%1&apos;</source>
        <translation>Die Benutzerdatenbank in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wrote project file &apos;%1&apos;.
The files the project names beside its former folder keep being used; their names, relative to the new folder, are now:
%2</source>
        <translation>Projektdatei &apos;%1&apos; wurde geschrieben.
Die Dateien, die das Projekt neben seinem bisherigen Ordner nennt, werden weiter verwendet; ihre Namen, relativ zum neuen Ordner, lauten nun:
%2</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Records of writes found in &apos;%1&apos; were not carried out; they and the files they name were left as they are:
%2

If no run of this project was stopped, they are not yours or no longer needed: look at them, and move them elsewhere or remove them yourself.</source>
        <translation>Protokolle von Schreibvorgängen in &apos;%1&apos; wurden nicht ausgeführt; sie und die Dateien, die sie nennen, wurden so gelassen, wie sie sind:
%2

Wurde keine Berechnung dieses Projekts abgebrochen, sind sie nicht Ihre oder werden nicht mehr gebraucht: Sehen Sie sie an und verschieben oder entfernen Sie sie selbst.</translation>
    </message>
    <message>
        <source>Records of writes left</source>
        <translation>Protokolle von Schreibvorgängen gefunden</translation>
    </message>
    <message>
        <source>Records of writes found in &apos;%1&apos; were not carried out; they and the files they name were left as they are:
%2

If no export of results into this folder was stopped, they are not yours or no longer needed: look at them, and move them elsewhere or remove them yourself.</source>
        <translation>Protokolle von Schreibvorgängen in &apos;%1&apos; wurden nicht ausgeführt; sie und die Dateien, die sie nennen, wurden so gelassen, wie sie sind:
%2

Wurde kein Export von Ergebnissen in diesen Ordner abgebrochen, sind sie nicht Ihre oder werden nicht mehr gebraucht: Sehen Sie sie an und verschieben oder entfernen Sie sie selbst.</translation>
    </message>
    <message>
        <source>Run folder holds other files</source>
        <translation>Ausgabeordner enthält andere Dateien</translation>
    </message>
    <message>
        <source>%1 (removed: this run has no such results)</source>
        <translation>%1 (wird entfernt: diese Berechnung hat keine solchen Ergebnisse)</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; holds files of the names the results export writes, which no export of results wrote:
%2

Replace them with the results of this run? They are then lost.</source>
        <translation>Der Ordner &apos;%1&apos; enthält Dateien mit den Namen, die der Ergebnisexport schreibt, die aber kein Ergebnisexport geschrieben hat:
%2

Sollen sie durch die Ergebnisse dieser Berechnung ersetzt werden? Sie gehen dann verloren.</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Dateien ersetzen?</translation>
    </message>
    <message>
        <source>Input value out of range</source>
        <translation>Eingabewert außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>A value of the project lies outside the range the run accepts. Correct it and start the run again.</source>
        <translation>Ein Wert des Projekts liegt außerhalb des Bereichs, den die Berechnung annimmt. Korrigieren Sie ihn und starten Sie die Berechnung erneut.</translation>
    </message>
    <message>
        <source>Solver error</source>
        <translation>Löserfehler</translation>
    </message>
    <message>
        <source>Ventilation above its limit</source>
        <translation>Lüftung über ihrer Grenze</translation>
    </message>
    <message>
        <source>Lower the enhanced day or night ventilation in the DIN 4108-2 settings to its limit and start the run again.</source>
        <translation>Setzen Sie die erhöhte Tag- oder Nachtlüftung in den Einstellungen nach DIN 4108-2 höchstens auf ihre Grenze und starten Sie die Berechnung erneut.</translation>
    </message>
    <message>
        <source>Error during solver initialization, see error log file &apos;%1&apos;.</source>
        <translation>Fehler bei der Initialisierung des Lösers, siehe Fehlerprotokoll &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Error while running solver, see error log file &apos;%1&apos;.</source>
        <translation>Fehler während der Berechnung, siehe Fehlerprotokoll &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Calculation error at %L1 d, see logfile &apos;%2&apos; for details</source>
        <translation>Berechnungsfehler bei %L1 d, Einzelheiten im Protokoll &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Storing calculation results in &apos;%1&apos;</source>
        <translation>Berechnungsergebnisse werden in &apos;%1&apos; gespeichert</translation>
    </message>
    <message>
        <source>Saving outputs</source>
        <translation>Ausgaben speichern</translation>
    </message>
    <message>
        <source>Write Error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Result files could not be written to &apos;%1&apos;.</source>
        <translation>Die Ergebnisdateien konnten nicht nach &apos;%1&apos; geschrieben werden.</translation>
    </message>
    <message>
        <source>Result files could not be written to &apos;%1&apos;:
%2</source>
        <translation>Die Ergebnisdateien konnten nicht nach &apos;%1&apos; geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>The result files of the earlier run in this folder were removed, so that they cannot pass for the results of this run: %1.
The results of this run are still shown; the results export writes them into another folder.</source>
        <translation>Die Ergebnisdateien des vorigen Laufs in diesem Ordner wurden entfernt, damit sie nicht als Ergebnisse dieses Laufs gelten können: %1.
Die Ergebnisse dieses Laufs werden weiter angezeigt; der Ergebnisexport schreibt sie in einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Room air balance</source>
        <translation>Bilanz der Raumluft</translation>
    </message>
    <message>
        <source>The energy balance of the room air does not close: %L1 kWh entered or left the air without reaching a result (%L2 % of what it gained or lost), more than the tolerance of %L3 kWh.</source>
        <translation>Die Energiebilanz der Raumluft geht nicht auf: %L1 kWh kamen in die Luft oder verließen sie, ohne in ein Ergebnis einzugehen (%L2 % dessen, was sie gewann oder verlor), mehr als die Toleranz von %L3 kWh.</translation>
    </message>
    <message>
        <source>The vapour balance of the room air does not close: %L1 kg entered or left the air without reaching a result (%L2 % of what it gained or lost), more than the tolerance of %L3 kg.</source>
        <translation>Die Feuchtebilanz der Raumluft geht nicht auf: %L1 kg Wasserdampf kamen in die Luft oder verließen sie, ohne in ein Ergebnis einzugehen (%L2 % dessen, was sie gewann oder verlor), mehr als die Toleranz von %L3 kg.</translation>
    </message>
    <message>
        <source>The results of this run are not reliable. The log file &apos;%1&apos; names the balance.</source>
        <translation>Die Ergebnisse dieser Berechnung sind nicht verlässlich. Die Protokolldatei &apos;%1&apos; nennt die Bilanz.</translation>
    </message>
    <message>
        <source>The results of these hours are not reliable. The log file &apos;%1&apos; names them.</source>
        <translation>Die Ergebnisse dieser Stunden sind nicht verlässlich. Die Protokolldatei &apos;%1&apos; nennt sie.</translation>
    </message>
    <message>
        <source>Room air humidity</source>
        <translation>Feuchte der Raumluft</translation>
    </message>
</context>
<context>
    <name>RunDialog</name>
    <message>
        <source>Start Simulation</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <source>1-Year simulation (for thermal comfort in summer)</source>
        <translation>1-Jahres-Simulation (für den sommerlichen Wärmeschutz)</translation>
    </message>
    <message>
        <source>2-Year simulation (energy consumption)</source>
        <translation>2-Jahres-Simulation (Energieverbrauch)</translation>
    </message>
    <message>
        <source>Automatically write results to file after simulation</source>
        <translation>Ergebnisse nach der Simulation automatisch in Dateien schreiben</translation>
    </message>
    <message>
        <source>Run simulation</source>
        <translation>Simulation starten</translation>
    </message>
</context>
<context>
    <name>SCI::ChartFormatSelectionDialog</name>
    <message>
        <source>Export formats</source>
        <translation>Exportformate</translation>
    </message>
    <message>
        <source>All formats</source>
        <translation>Alle Formate</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>BMP image</source>
        <translation>BMP-Bild</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>Data as text (tab separated)</source>
        <translation>Daten als Text (tabulatorgetrennt)</translation>
    </message>
    <message>
        <source>Data as CSV</source>
        <translation>Daten als CSV</translation>
    </message>
</context>
<context>
    <name>SCI::ChartProperties</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>ScheduleInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Constant value:</source>
        <translation>Konstanter Wert:</translation>
    </message>
    <message>
        <source>Winter schedule</source>
        <translation>Winterprofil</translation>
    </message>
    <message>
        <source>Begins at day:</source>
        <translation>Beginnt am Tag:</translation>
    </message>
    <message>
        <source>Summer schedule</source>
        <translation>Sommerprofil</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Weekday schedule</source>
        <translation>Profil der Werktage</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Weekend schedule</source>
        <translation>Profil des Wochenendes</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Daily cycle (Winter/Summer)</source>
        <translation>Tagesgang (Winter/Sommer)</translation>
    </message>
    <message>
        <source>Daily cycle (Weekday/Weekend)</source>
        <translation>Tagesgang (Werktag/Wochenende)</translation>
    </message>
    <message>
        <source>Annual hourly schedule</source>
        <translation>Stundenwerte des Jahres</translation>
    </message>
    <message>
        <source>Copy the schedule into the clipboard, then press the matching import button!</source>
        <translation>Kopieren Sie das Profil in die Zwischenablage und drücken Sie dann die passende Schaltfläche zum Einfügen!</translation>
    </message>
    <message>
        <source>Paste (day,value)</source>
        <translation>Einfügen (Tag,Wert)</translation>
    </message>
    <message>
        <source>Expects a table with two columns, where columns are separated by whitespace characters. First column holds time points in days since midnight January 1st, second column holds corresponding values. Time points must be strictly monotonic increasing and should only reference each hour once.</source>
        <translation>Erwartet eine Tabelle mit zwei durch Leerraum getrennten Spalten. Die erste Spalte enthält Zeitpunkte in Tagen seit Mitternacht des 1. Januar, die zweite die zugehörigen Werte. Die Zeitpunkte müssen streng monoton steigen und sollten jede Stunde nur einmal ansprechen.</translation>
    </message>
    <message>
        <source>Paste (hour,value)</source>
        <translation>Einfügen (Stunde,Wert)</translation>
    </message>
    <message>
        <source>Expects a table with two columns, where columns are separated by whitespace characters. First column holds time points in hours since midnight January 1st, second column holds corresponding values. Time points must be strictly monotonic increasing and should only reference each hour once.</source>
        <translation>Erwartet eine Tabelle mit zwei durch Leerraum getrennten Spalten. Die erste Spalte enthält Zeitpunkte in Stunden seit Mitternacht des 1. Januar, die zweite die zugehörigen Werte. Die Zeitpunkte müssen streng monoton steigen und sollten jede Stunde nur einmal ansprechen.</translation>
    </message>
    <message>
        <source>Paste (hourly values)</source>
        <translation>Einfügen (Stundenwerte)</translation>
    </message>
    <message>
        <source>Expects 8760 hourly values, separated by whitespace/endline characters.</source>
        <translation>Erwartet 8760 Stundenwerte, getrennt durch Leerzeichen oder Zeilenumbrüche.</translation>
    </message>
    <message>
        <source>Schedule Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Zeit</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>MMM dd</source>
        <translation>dd. MMM</translation>
    </message>
    <message>
        <source>Tabulated Values</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>This schedule interpolates a time series, which cannot be edited here. Choose another type to replace it.</source>
        <translation>Dieses Profil interpoliert eine Zeitreihe, die hier nicht bearbeitet werden kann. Wählen Sie einen anderen Typ, um sie zu ersetzen.</translation>
    </message>
    <message>
        <source>Maximum value allowed for input.</source>
        <translation>Größter zulässiger Eingabewert.</translation>
    </message>
    <message>
        <source>Maximum value in %1</source>
        <translation>Maximalwert in %1</translation>
    </message>
    <message>
        <source>Interpolated time series</source>
        <translation>Interpolierte Zeitreihe</translation>
    </message>
    <message>
        <source>MMMM dd</source>
        <translation>dd. MMMM</translation>
    </message>
    <message>
        <source>Invalid format, expected table with two columns of numbers, separated by white-space character(s).</source>
        <translation>Ungültiges Format, erwartet wird eine Tabelle mit zwei Spalten von Zahlen, getrennt durch Leerraum.</translation>
    </message>
    <message>
        <source>Cannot paste schedule data</source>
        <translation>Profildaten können nicht eingefügt werden</translation>
    </message>
    <message>
        <source>No data on clipboard</source>
        <translation>Keine Daten in der Zwischenablage</translation>
    </message>
    <message>
        <source>Invalid format, expected 8760 hourly values.</source>
        <translation>Ungültiges Format, erwartet werden 8760 Stundenwerte.</translation>
    </message>
    <message>
        <source>The data hold values below %L1, which are not accepted here.</source>
        <translation>Die Daten enthalten Werte unter %L1, die hier nicht angenommen werden.</translation>
    </message>
    <message>
        <source>The data hold values above %L1, which are not accepted here.</source>
        <translation>Die Daten enthalten Werte über %L1, die hier nicht angenommen werden.</translation>
    </message>
    <message>
        <source>The time series of the schedule &apos;%1&apos; holds the value %L2 at hour %L3, which the run refuses: it accepts values from %L4 to %L5. Choose another type to replace the series.</source>
        <translation>Die Zeitreihe des Profils &apos;%1&apos; enthält den Wert %L2 zur Stunde %L3, den die Berechnung ablehnt: sie nimmt Werte von %L4 bis %L5 an. Wählen Sie einen anderen Typ, um die Zeitreihe zu ersetzen.</translation>
    </message>
    <message>
        <source>%L1 values of the series lie outside this range.</source>
        <translation>%L1 Werte der Zeitreihe liegen außerhalb dieses Bereichs.</translation>
    </message>
    <message>
        <source>Line %1: the time point %2 does not follow the time point %3 of line %4; the time points must increase.</source>
        <translation>Zeile %1: Der Zeitpunkt %2 folgt nicht auf den Zeitpunkt %3 aus Zeile %4; die Zeitpunkte müssen zunehmen.</translation>
    </message>
    <message>
        <source>Line %1: the time point %2 lies in the hour of the time point %3 of line %4; each hour may be named once.</source>
        <translation>Zeile %1: Der Zeitpunkt %2 liegt in der Stunde des Zeitpunkts %3 aus Zeile %4; jede Stunde darf nur einmal vorkommen.</translation>
    </message>
    <message>
        <source>Line %1 holds value %2: the text holds %3 values; the year has 8760 hours, one value for each.</source>
        <translation>Zeile %1 enthält den Wert %2: Der Text enthält %3 Werte; das Jahr hat 8760 Stunden, je Stunde ein Wert.</translation>
    </message>
    <message>
        <source>The text ends in line %1 after %2 values; the year has 8760 hours, one value for each.</source>
        <translation>Der Text endet in Zeile %1 nach %2 Werten; das Jahr hat 8760 Stunden, je Stunde ein Wert.</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is no number.</source>
        <translation>Zeile %1: &apos;%2&apos; ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>SchedulePlot</name>
    <message>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
</context>
<context>
    <name>ShadingControlModelInputWidget</name>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Maximum radiation intensity. Above this limit, shading is fully closed.</source>
        <translation>Maximale Strahlungsintensität. Oberhalb dieser Grenze ist der Sonnenschutz ganz geschlossen.</translation>
    </message>
    <message>
        <source>Horizontal [W/m2]:</source>
        <translation>Horizontal [W/m2]:</translation>
    </message>
    <message>
        <source>North [W/m2]:</source>
        <translation>Nord [W/m2]:</translation>
    </message>
    <message>
        <source>East [W/m2]:</source>
        <translation>Ost [W/m2]:</translation>
    </message>
    <message>
        <source>South [W/m2]:</source>
        <translation>Süd [W/m2]:</translation>
    </message>
    <message>
        <source>West [W/m2]:</source>
        <translation>West [W/m2]:</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Shading Control</source>
        <translation>Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>A shading percentage, off = 0, on = 1.</source>
        <translation>Ein Verschattungsanteil, offen = 0, geschlossen = 1.</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Nach Zeitplan</translation>
    </message>
    <message>
        <source>Intensity-Controlled</source>
        <translation>Strahlungsgesteuert</translation>
    </message>
    <message>
        <source>Maximum radiation intensity on horizontal surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf horizontalen Flächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <source>Maximum radiation intensity on west surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Westflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <source>Maximum radiation intensity on south surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Südflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <source>Maximum radiation intensity on north surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Nordflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <source>Maximum radiation intensity on east surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Ostflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <source>The DIN 4108-2 assessment sets the shading of the windows with a shading type.</source>
        <translation>Der Nachweis nach DIN 4108-2 bestimmt den Sonnenschutz der Fenster mit Verschattungstyp.</translation>
    </message>
    <message>
        <source>North, 315 to 45 degree [W/m2]:</source>
        <translation>Nord, 315 bis 45 Grad [W/m2]:</translation>
    </message>
    <message>
        <source>Other orientations [W/m2]:</source>
        <translation>Andere Orientierungen [W/m2]:</translation>
    </message>
    <message>
        <source>Closed at every hour: the solar gains through a window are multiplied by the shading value z of its shading type.</source>
        <translation>Zu jeder Stunde geschlossen: Die solaren Gewinne durch ein Fenster werden mit dem Abminderungsfaktor z seines Verschattungstyps multipliziert.</translation>
    </message>
    <message>
        <source>Closed at every hour of the weekdays (Mo. - Fr.), open at the weekend.</source>
        <translation>Werktags (Mo. - Fr.) zu jeder Stunde geschlossen, am Wochenende offen.</translation>
    </message>
    <message>
        <source>Closed by the shading degree of the schedule.</source>
        <translation>Nach dem Verschattungsanteil des Zeitplans geschlossen.</translation>
    </message>
    <message>
        <source>Fully closed while the radiation on the window&apos;s surface is above the limit of its orientation:</source>
        <translation>Ganz geschlossen, solange die Einstrahlung auf die Fläche des Fensters über dem Grenzwert ihrer Orientierung liegt:</translation>
    </message>
    <message>
        <source>No shading system: no window is shaded, the shading types of the windows are not applied.</source>
        <translation>Kein Sonnenschutz: Kein Fenster wird verschattet, die Verschattungstypen der Fenster werden nicht angewandt.</translation>
    </message>
</context>
<context>
    <name>ShadingDBModel</name>
    <message>
        <source>Percentage of solar radiation that still passes through the window (0-fully shaded, ..., 1-no shading).</source>
        <translation>Anteil der Sonnenstrahlung, der noch durch das Fenster gelangt (0 - voll verschattet, ..., 1 - keine Verschattung).</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shading factor [-]</source>
        <translation>Abminderungsfaktor [-]</translation>
    </message>
    <message>
        <source>en:&lt;new shading type&gt;</source>
        <translation>en:&lt;new shading type&gt;|de:&lt;neuer Verschattungstyp&gt;</translation>
    </message>
</context>
<context>
    <name>ShadingDBWidget</name>
    <message>
        <source>Shading Types</source>
        <translation>Verschattungstypen</translation>
    </message>
    <message>
        <source>Adds a new shading type.</source>
        <translation>Fügt einen neuen Verschattungstyp hinzu.</translation>
    </message>
    <message>
        <source>Removes the currently selected shading type.</source>
        <translation>Entfernt den ausgewählten Verschattungstyp.</translation>
    </message>
</context>
<context>
    <name>ShadingEditWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Shading Type</source>
        <translation>Verschattungstyp</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Shading factor [0..1; 0 - fully shaded, 1 - no shading]:</source>
        <translation>Abminderungsfaktor [0..1; 0 - voll verschattet, 1 - keine Verschattung]:</translation>
    </message>
    <message>
        <source>Shading factor [-]</source>
        <translation>Abminderungsfaktor [-]</translation>
    </message>
    <message>
        <source>shading type</source>
        <translation>Verschattungstyp</translation>
    </message>
</context>
<context>
    <name>SolverProgressDialog</name>
    <message>
        <source>Model export</source>
        <translation>Modellexport</translation>
    </message>
    <message>
        <source>Ending the solver...</source>
        <translation>Das Rechenprogramm wird beendet...</translation>
    </message>
</context>
<context>
    <name>TemperaturePlot</name>
    <message>
        <source>Climate Data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Temperature [C]</source>
        <translation>Temperatur [C]</translation>
    </message>
    <message>
        <source>Relative humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Außenlufttemperatur</translation>
    </message>
    <message>
        <source>Operative Temperature</source>
        <translation>Operative Temperatur</translation>
    </message>
    <message>
        <source>Room Air Temperature</source>
        <translation>Raumlufttemperatur</translation>
    </message>
    <message>
        <source>Ambient Relative Humidity</source>
        <translation>Relative Außenluftfeuchte</translation>
    </message>
    <message>
        <source>Room Air Humidity</source>
        <translation>Raumluftfeuchte</translation>
    </message>
    <message>
        <source>Missing temperature climate data.</source>
        <translation>Fehlende Temperatur-Klimadaten.</translation>
    </message>
</context>
<context>
    <name>ThermalLoadsAnnualPlot</name>
    <message>
        <source>Total heat flux - room-side wall surface</source>
        <translation>Gesamtwärmestrom - raumseitige Wandoberfläche</translation>
    </message>
    <message>
        <source>Heat conduction flux through windows</source>
        <translation>Wärmeleitung durch Fenster</translation>
    </message>
    <message>
        <source>Solar gains through windows</source>
        <translation>Solare Gewinne durch Fenster</translation>
    </message>
    <message>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Gewinne (Personen)</translation>
    </message>
    <message>
        <source>Internal gains (equipment)</source>
        <translation>Innere Gewinne (Geräte)</translation>
    </message>
    <message>
        <source>Enthalpy (moisture loads)</source>
        <translation>Enthalpie (Feuchtelasten)</translation>
    </message>
    <message>
        <source>Enthalpy (dehumidication)</source>
        <translation>Enthalpie (Entfeuchtung)</translation>
    </message>
    <message>
        <source>Annual Energy Balance</source>
        <translation>Jährliche Energiebilanz</translation>
    </message>
    <message>
        <source>Energy gains/losses [kWh/m&lt;sup&gt;2&lt;/sup&gt;]</source>
        <translation>Energiegewinne/-verluste [kWh/m&lt;sup&gt;2&lt;/sup&gt;]</translation>
    </message>
    <message>
        <source>Energy gains/losses [kWh]</source>
        <translation>Energiegewinne/-verluste [kWh]</translation>
    </message>
</context>
<context>
    <name>ThermalLoadsHourlyPlot</name>
    <message>
        <source>Total heat flux - room-side wall surface</source>
        <translation>Gesamtwärmestrom - raumseitige Wandoberfläche</translation>
    </message>
    <message>
        <source>Total heat flux - outer wall surface</source>
        <translation>Gesamtwärmestrom - äußere Wandoberfläche</translation>
    </message>
    <message>
        <source>Heat conduction flux through windows</source>
        <translation>Wärmeleitung durch Fenster</translation>
    </message>
    <message>
        <source>Solar gains through windows</source>
        <translation>Solare Gewinne durch Fenster</translation>
    </message>
    <message>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Energy used to cool supply air</source>
        <translation>Energie zur Kühlung der Zuluft</translation>
    </message>
    <message>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Gewinne (Personen)</translation>
    </message>
    <message>
        <source>Internal gains (equipment)</source>
        <translation>Innere Gewinne (Geräte)</translation>
    </message>
    <message>
        <source>Energy used for dehumidification in cooling</source>
        <translation>Energie zur Entfeuchtung bei der Kühlung</translation>
    </message>
    <message>
        <source>Thermal Loads &lt;small&gt;(hourly samples, gains are positive, losses are negative)&lt;/small&gt;</source>
        <translation>Thermische Lasten &lt;small&gt;(Stundenwerte, Gewinne positiv, Verluste negativ)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Heat flow [W]</source>
        <translation>Wärmestrom [W]</translation>
    </message>
    <message>
        <source>Heat flow [W/m2]</source>
        <translation>Wärmestrom [W/m2]</translation>
    </message>
    <message>
        <source>[W/m2]</source>
        <translation>[W/m2]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[W]</translation>
    </message>
</context>
<context>
    <name>ThermalLoadsMonthlyPlot</name>
    <message>
        <source>Total heat flux - room-side wall surface</source>
        <translation>Gesamtwärmestrom - raumseitige Wandoberfläche</translation>
    </message>
    <message>
        <source>Total heat flux - outer wall surface</source>
        <translation>Gesamtwärmestrom - äußere Wandoberfläche</translation>
    </message>
    <message>
        <source>Heat conduction flux through windows</source>
        <translation>Wärmeleitung durch Fenster</translation>
    </message>
    <message>
        <source>Solar gains through windows</source>
        <translation>Solare Gewinne durch Fenster</translation>
    </message>
    <message>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Gewinne (Personen)</translation>
    </message>
    <message>
        <source>Internal gains (equipment)</source>
        <translation>Innere Gewinne (Geräte)</translation>
    </message>
    <message>
        <source>Energy used to cool supply air</source>
        <translation>Energie zur Kühlung der Zuluft</translation>
    </message>
    <message>
        <source>Energy used for dehumidification in cooling</source>
        <translation>Energie zur Entfeuchtung bei der Kühlung</translation>
    </message>
    <message>
        <source>Monthly Energy Balance &lt;small&gt;(gains are positive, losses are negative)&lt;/small&gt;</source>
        <translation>Monatliche Energiebilanz &lt;small&gt;(Gewinne positiv, Verluste negativ)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Energy gains/losses [kWh/m&lt;sup&gt;2&lt;/sup&gt;]</source>
        <translation>Energiegewinne/-verluste [kWh/m&lt;sup&gt;2&lt;/sup&gt;]</translation>
    </message>
    <message>
        <source>Energy gains/losses [kWh]</source>
        <translation>Energiegewinne/-verluste [kWh]</translation>
    </message>
</context>
<context>
    <name>TimePlotPicker</name>
    <message>
        <source>ddd, dd. MMM hh:mm:ss</source>
        <comment>Date/time format.</comment>
        <translation>ddd, dd. MMM hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>UnkeptInput</name>
    <message>
        <source>Text not accepted</source>
        <translation>Text nicht angenommen</translation>
    </message>
    <message>
        <source>The cell &apos;%1&apos; holds the text &apos;%2&apos;, which is not accepted: %3</source>
        <translation>Die Zelle &apos;%1&apos; enthält den Text &apos;%2&apos;, der nicht angenommen wird: %3</translation>
    </message>
    <message>
        <source>A field holds the text &apos;%1&apos;, which is not accepted: %2</source>
        <translation>Ein Feld enthält den Text &apos;%1&apos;, der nicht angenommen wird: %2</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; holds the text &apos;%2&apos;, which is not accepted: %3</source>
        <translation>Das Feld &apos;%1&apos; enthält den Text &apos;%2&apos;, der nicht angenommen wird: %3</translation>
    </message>
    <message>
        <source>A field holds the text &apos;%1&apos;, which is not accepted.</source>
        <translation>Ein Feld enthält den Text &apos;%1&apos;, der nicht angenommen wird.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; holds the text &apos;%2&apos;, which is not accepted.</source>
        <translation>Das Feld &apos;%1&apos; enthält den Text &apos;%2&apos;, der nicht angenommen wird.</translation>
    </message>
    <message>
        <source>Go back to the field, or go on with the value stored before?</source>
        <translation>Zurück zum Feld, oder mit dem bisher gespeicherten Wert weiter?</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>%1 has no construction: Save leaves it out, with its area, orientation, window and shading.</source>
        <translation>%1 hat keine Konstruktion: Speichern lässt es weg, mit Fläche, Orientierung, Fenster und Verschattung.</translation>
    </message>
    <message>
        <source>The cell &apos;%1&apos; holds the text &apos;%2&apos;, which is not accepted.</source>
        <translation>Die Zelle &apos;%1&apos; enthält den Text &apos;%2&apos;, der nicht angenommen wird.</translation>
    </message>
    <message>
        <source>Surface left out</source>
        <translation>Bauteil weggelassen</translation>
    </message>
    <message>
        <source>Go back to the surface, or go on without it?</source>
        <translation>Zurück zum Bauteil, oder ohne es weiter?</translation>
    </message>
    <message>
        <source>Go back to the first of them, or go on with the values stored before?</source>
        <translation>Zurück zum ersten davon, oder mit den bisher gespeicherten Werten weiter?</translation>
    </message>
    <message>
        <source>It cannot be edited now and no longer applies.</source>
        <translation>Er kann jetzt nicht bearbeitet werden und gilt nicht mehr.</translation>
    </message>
    <message>
        <source>Values not kept</source>
        <translation>Werte nicht behalten</translation>
    </message>
    <message>
        <source>None of them can be edited now: going on drops them. Cancel stops the action.</source>
        <translation>Keiner davon kann jetzt bearbeitet werden: Weitermachen verwirft sie. Abbrechen beendet die Aktion.</translation>
    </message>
    <message>
        <source>Go back, or go on with the values Save keeps?</source>
        <translation>Zurückgehen oder mit den Werten weitermachen, die Speichern behält?</translation>
    </message>
    <message>
        <source>Its field is switched off: switched on again, it can be edited; going on drops the text.</source>
        <translation>Sein Feld ist ausgeschaltet: Wieder eingeschaltet, kann er bearbeitet werden; Weiter verwirft den Text.</translation>
    </message>
</context>
<context>
    <name>UserDatabaseMessages</name>
    <message>
        <source>Couldn&apos;t save database to directory: %1
%2

The files named &quot;Not put back&quot; hold new content; their old content is kept under the names given there. The other database files keep their old content.</source>
        <translation>Die Datenbank konnte nicht im Verzeichnis gespeichert werden: %1
%2

Die unter &quot;Not put back&quot; genannten Dateien haben neuen Inhalt; ihr alter Inhalt liegt unter den dort genannten Namen. Die übrigen Datenbankdateien behalten ihren alten Inhalt.</translation>
    </message>
    <message>
        <source>The user database file &apos;%1&apos; could not be read completely and no copy of it could be made. The entries this window holds were kept.</source>
        <translation>Die Benutzerdatenbankdatei &apos;%1&apos; konnte nicht vollständig gelesen werden, und es konnte keine Kopie von ihr angelegt werden. Die Einträge, die dieses Fenster enthält, wurden behalten.</translation>
    </message>
    <message>
        <source>The user database file &apos;%1&apos; could not be read completely. A copy of it is kept as &apos;%2&apos;; the entries this window holds were kept.</source>
        <translation>Die Benutzerdatenbankdatei &apos;%1&apos; konnte nicht vollständig gelesen werden. Eine Kopie von ihr liegt unter &apos;%2&apos;; die Einträge, die dieses Fenster enthält, wurden behalten.</translation>
    </message>
    <message>
        <source>First part not read: %1.</source>
        <translation>Erster nicht gelesener Teil: %1.</translation>
    </message>
    <message>
        <source>The user database file &apos;%1&apos; was removed while this window was open. The entries this window holds of it were kept and are written to it again.</source>
        <translation>Die Benutzerdatenbankdatei &apos;%1&apos; wurde entfernt, während dieses Fenster offen war. Die Einträge, die dieses Fenster von ihr enthält, wurden behalten und werden wieder in sie geschrieben.</translation>
    </message>
    <message>
        <source>Another window added or changed database items of the same name or number as this window. One of each is kept under another name: %1</source>
        <translation>Ein anderes Fenster hat Datenbankelemente mit demselben Namen oder derselben Nummer wie dieses Fenster hinzugefügt oder geändert. Je eines ist unter einem anderen Namen erhalten: %1</translation>
    </message>
    <message>
        <source>User database</source>
        <translation>Benutzerdatenbank</translation>
    </message>
    <message>
        <source>Error saving user database</source>
        <translation>Fehler beim Speichern der Benutzerdatenbank</translation>
    </message>
    <message>
        <source>Couldn&apos;t save database to directory: %1
%2

The database files keep their old content.</source>
        <translation>Die Datenbank konnte nicht im Verzeichnis gespeichert werden: %1
%2

Die Datenbankdateien behalten ihren alten Inhalt.</translation>
    </message>
    <message>
        <source>Cancel keeps the window open, so that you can free space and close it again. Close anyway loses the database changes of this window.</source>
        <translation>Abbrechen lässt das Fenster offen, damit Sie Speicherplatz freigeben und es erneut schließen können. Trotzdem schließen verwirft die Datenbankänderungen dieses Fensters.</translation>
    </message>
    <message>
        <source>The database changes of this window were not saved to the directory %1: you cancelled the wait for its lock &apos;%2&apos;, which another Caldoryne window or another program holds.

The database files keep their old content.</source>
        <translation>Die Datenbankänderungen dieses Fensters wurden nicht im Verzeichnis %1 gespeichert: Sie haben das Warten auf seine Sperre &apos;%2&apos; abgebrochen, die ein anderes Caldoryne-Fenster oder ein anderes Programm hält.

Die Datenbankdateien behalten ihren alten Inhalt.</translation>
    </message>
    <message>
        <source>The database changes of this window were not saved to the directory %1: another Caldoryne window or another program held its lock &apos;%2&apos; for more than %3 s.

The database files keep their old content.</source>
        <translation>Die Datenbankänderungen dieses Fensters wurden nicht im Verzeichnis %1 gespeichert: Ein anderes Caldoryne-Fenster oder ein anderes Programm hielt seine Sperre &apos;%2&apos; länger als %3 s.

Die Datenbankdateien behalten ihren alten Inhalt.</translation>
    </message>
    <message>
        <source>Cancel keeps the window open, so that you can close it again once the other window or program has finished. Close anyway loses the database changes of this window.</source>
        <translation>Abbrechen lässt das Fenster offen, damit Sie es erneut schließen können, sobald das andere Fenster oder Programm fertig ist. Trotzdem schließen verwirft die Datenbankänderungen dieses Fensters.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
    <message>
        <source>The user database file &apos;%1&apos; was replaced by another program, or its record of the numbers given went down, while this window was open. The items this window holds keep what they were built of, and no number this window knew is given to another item.</source>
        <translation>Die Benutzerdatenbankdatei &apos;%1&apos; wurde von einem anderen Programm ersetzt, oder ihr Vermerk der vergebenen Nummern ist gesunken, während dieses Fenster offen war. Die Einträge dieses Fensters behalten, woraus sie aufgebaut waren, und keine Nummer, die dieses Fenster kannte, wird einem anderen Eintrag gegeben.</translation>
    </message>
    <message>
        <source>The materials file holds another material under the number a construction type&apos;s layer names than the one it was built of (the materials file was replaced or restored on its own): %1. Check these construction types in their editor.</source>
        <translation>Die Materialdatei enthält unter der Nummer, die eine Schicht eines Konstruktionstyps nennt, ein anderes Material als das, aus dem er aufgebaut wurde (die Materialdatei wurde allein ersetzt oder wiederhergestellt): %1. Prüfen Sie diese Konstruktionstypen in ihrem Editor.</translation>
    </message>
    <message>
        <source>These construction types name a material that is in no database file: %1. Their layers cannot be computed; choose another material for them in the construction types&apos; editor.</source>
        <translation>Diese Konstruktionstypen nennen ein Material, das in keiner Datenbankdatei steht: %1. Ihre Schichten können nicht berechnet werden; wählen Sie im Editor der Konstruktionstypen ein anderes Material für sie.</translation>
    </message>
    <message>
        <source>The user database folder &apos;%1&apos; holds %2 copies of damaged database files (db_materials.xml.bak, db_materials.xml.2.bak ...). Every start, Load and close reads them all and takes longer the more there are. Move the copies you no longer need out of the folder.</source>
        <translation>Der Benutzerdatenbank-Ordner &apos;%1&apos; enthält %2 Kopien beschädigter Datenbankdateien (db_materials.xml.bak, db_materials.xml.2.bak ...). Jeder Start, jedes Laden und jedes Schließen liest sie alle und dauert umso länger, je mehr es sind. Verschieben Sie die Kopien, die Sie nicht mehr brauchen, aus dem Ordner.</translation>
    </message>
</context>
<context>
    <name>UserLoads</name>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
</context>
<context>
    <name>UserNumberSpinBox</name>
    <message>
        <source>Enter a value of at least %L1.</source>
        <translation>Bitte einen Wert von mindestens %L1 eingeben.</translation>
    </message>
    <message>
        <source>Enter a value from %L1 to %L2.</source>
        <translation>Bitte einen Wert von %L1 bis %L2 eingeben.</translation>
    </message>
</context>
<context>
    <name>ValueRangeField</name>
    <message>
        <source>%1 must be %2.</source>
        <translation>%1 muss %2 sein.</translation>
    </message>
    <message>
        <source>&gt; %1 and &lt;= %2</source>
        <translation>&gt; %1 und &lt;= %2</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; (Id %3)</source>
        <translation>%1 &apos;%2&apos; (Id %3)</translation>
    </message>
    <message>
        <source>%1 is %2 but must be %3.</source>
        <translation>%1 ist %2, muss aber %3 sein.</translation>
    </message>
    <message>
        <source>%1 of %2 is %3 but must be %4.</source>
        <translation>%1 von %2 ist %3, muss aber %4 sein.</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Shows information about the program.</source>
        <translation>Zeigt Informationen über das Programm.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create a new default project (Ctrl + N).</source>
        <translation>Erstellt ein neues Standardprojekt (Strg + N).</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Loads a project (Ctrl + O).</source>
        <translation>Lädt ein Projekt (Strg + O).</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Saves current project (Ctrl + S).</source>
        <translation>Speichert das aktuelle Projekt (Strg + S).</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Berechnen...</translation>
    </message>
    <message>
        <source>Triggers a recalculation (Ctrl + R).</source>
        <translation>Startet eine Neuberechnung (Strg + R).</translation>
    </message>
    <message>
        <source>Export results...</source>
        <translation>Ergebnisse exportieren...</translation>
    </message>
    <message>
        <source>Exports calculation results.</source>
        <translation>Exportiert die Berechnungsergebnisse.</translation>
    </message>
    <message>
        <source>Report...</source>
        <translation>Bericht...</translation>
    </message>
    <message>
        <source>Generates calculation report (Alt + R).</source>
        <translation>Erstellt den Berechnungsbericht (Alt + R).</translation>
    </message>
    <message>
        <source>Export model...</source>
        <translation>Modell exportieren...</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Raum bearbeiten</translation>
    </message>
    <message>
        <source>Switches to room edit mode.</source>
        <translation>Wechselt zur Bearbeitung des Raumes.</translation>
    </message>
    <message>
        <source>Edit materials</source>
        <translation>Materialien bearbeiten</translation>
    </message>
    <message>
        <source>Switches to material database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Materialdatenbank.</translation>
    </message>
    <message>
        <source>Edit construction types</source>
        <translation>Konstruktionstypen bearbeiten</translation>
    </message>
    <message>
        <source>Switches to construction database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Konstruktionsdatenbank.</translation>
    </message>
    <message>
        <source>Edit window types</source>
        <translation>Fenstertypen bearbeiten</translation>
    </message>
    <message>
        <source>Switches to window database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Fensterdatenbank.</translation>
    </message>
    <message>
        <source>Edit shading types</source>
        <translation>Verschattungstypen bearbeiten</translation>
    </message>
    <message>
        <source>Switches to shading type database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Verschattungsdatenbank.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Closes the program (asks for saving confirmation first).</source>
        <translation>Beendet das Programm (fragt vorher, ob gespeichert werden soll).</translation>
    </message>
</context>
<context>
    <name>WindowDBModel</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Uw [W/m²K]</source>
        <translation>Uw [W/m²K]</translation>
    </message>
    <message>
        <source>g [-]</source>
        <translation>g [-]</translation>
    </message>
    <message>
        <source>f [-]</source>
        <translation>f [-]</translation>
    </message>
</context>
<context>
    <name>WindowDBWidget</name>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Adds a new window type.</source>
        <translation>Fügt einen neuen Fenstertyp hinzu.</translation>
    </message>
    <message>
        <source>Removes the currently selected window type.</source>
        <translation>Entfernt den ausgewählten Fenstertyp.</translation>
    </message>
</context>
<context>
    <name>WindowEditWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Window U-Factor [W/m2K]:</source>
        <translation>U-Wert des Fensters [W/m2K]:</translation>
    </message>
    <message>
        <source>Solar Heat Gain Coefficient (glass-only) [0..1]:</source>
        <translation>Gesamtenergiedurchlassgrad (nur Glas) [0..1]:</translation>
    </message>
    <message>
        <source>Glass fraction [0..1; 1 - all glass, no frame]:</source>
        <translation>Glasanteil [0..1; 1 - nur Glas, kein Rahmen]:</translation>
    </message>
    <message>
        <source>Angle-dependent solar heat gain coefficient:</source>
        <translation>Winkelabhängiger Gesamtenergiedurchlassgrad:</translation>
    </message>
    <message>
        <source>Data Points:</source>
        <translation>Stützstellen:</translation>
    </message>
    <message>
        <source>Define angle-dependent solar heat gain coefficient (SHGC) as relative value in table (0..1). The plot shows that absolute value (relative value multiplied with maximum SHGC).</source>
        <translation>Winkelabhängigen Gesamtenergiedurchlassgrad (g-Wert) als relativen Wert in der Tabelle angeben (0..1). Das Diagramm zeigt den absoluten Wert (relativer Wert mal maximaler g-Wert).</translation>
    </message>
    <message>
        <source>Incident Angle [Deg]</source>
        <translation>Einfallswinkel [Grad]</translation>
    </message>
    <message>
        <source>SHGC [-]</source>
        <translation>g-Wert [-]</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[Grad]</translation>
    </message>
    <message>
        <source>[-]</source>
        <translation>[-]</translation>
    </message>
    <message>
        <source>U-value [W/m2K]</source>
        <translation>U-Wert [W/m2K]</translation>
    </message>
    <message>
        <source>Solar heat gain coefficient g [-]</source>
        <translation>Gesamtenergiedurchlassgrad g [-]</translation>
    </message>
    <message>
        <source>Glass fraction f [-]</source>
        <translation>Glasanteil f [-]</translation>
    </message>
    <message>
        <source>window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <source>Relative solar heat gain coefficient [-]</source>
        <translation>Relativer Gesamtenergiedurchlassgrad [-]</translation>
    </message>
    <message>
        <source>Relative values lie %1.</source>
        <translation>Relative Werte liegen %1.</translation>
    </message>
    <message>
        <source>Incidence angle [Deg]</source>
        <translation>Einfallswinkel [Grad]</translation>
    </message>
    <message>
        <source>Angles increase strictly from %L1 to %L2 degrees; the first angle is %L1, the last %L2.</source>
        <translation>Die Winkel steigen streng von %L1 bis %L2 Grad; der erste Winkel ist %L1, der letzte %L2.</translation>
    </message>
</context>
<context>
    <name>WindowType</name>
    <message>
        <source>Error reading LinearSpline data from WindowType parameter with id=&apos;%1&apos;.</source>
        <translation>Fehler beim Lesen der LinearSpline-Daten des Fenstertyp-Parameters mit id=&apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Error reading LinearSpline data from WindowType parameter with id=&apos;%1&apos;, unknown function &apos;%2&apos;.</source>
        <translation>Fehler beim Lesen der LinearSpline-Daten des Fenstertyp-Parameters mit id=&apos;%1&apos;, unbekannte Funktion &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Invalid x-value unit for LinearSpline of RelativeSHGC parameter.</source>
        <translation>Ungültige Einheit der x-Werte der LinearSpline des Parameters RelativeSHGC.</translation>
    </message>
    <message>
        <source>Invalid y-value unit for LinearSpline of RelativeSHGC parameter.</source>
        <translation>Ungültige Einheit der y-Werte der LinearSpline des Parameters RelativeSHGC.</translation>
    </message>
</context>
<context>
    <name>XMLHelpers</name>
    <message>
        <source>Invalid value for attribute &apos;%1&apos;.</source>
        <translation>Ungültiger Wert für Attribut &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Invalid value for element &apos;%1&apos;, must be a finite number.</source>
        <translation>Ungültiger Wert für Element &apos;%1&apos;, es muss eine endliche Zahl sein.</translation>
    </message>
    <message>
        <source>Invalid value for element &apos;%1&apos;, must be a whole number.</source>
        <translation>Ungültiger Wert für Element &apos;%1&apos;, es muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>Invalid value in &apos;%1&apos;, all values must be finite numbers.</source>
        <translation>Ungültiger Wert in &apos;%1&apos;, alle Werte müssen endliche Zahlen sein.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; in &apos;%2&apos;, all values must be finite numbers.</source>
        <translation>Ungültiger Wert &apos;%1&apos; in &apos;%2&apos;, alle Werte müssen endliche Zahlen sein.</translation>
    </message>
</context>
<context>
    <name>[main]</name>
    <message>
        <source>Error creating log file &apos;%1&apos;.</source>
        <translation>Fehler beim Anlegen der Protokolldatei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
</context>
</TS>
