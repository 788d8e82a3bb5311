; The Windows installer: the folder scripts/windows/build.sh lays out, installed for the
; current user (no administrator rights), with Start menu entries, the .bbl and .bblx file
; types and an uninstaller listed among the installed programs. /S installs silently.
;
;   makensis -DVERSION=1.0 -DVERSION_WINDOWS=1.0.0.0 -DCARPETA=build-windows/Quelvaro
;            -DICONO=quelvaro.ico -DBORRAR=borrar.nsh -DSALIDA=instalador.exe quelvaro.nsi
;
; BORRAR is a file of Delete and RMDir lines for every file and folder of CARPETA, so that the
; uninstaller removes what was installed and nothing else of a folder the user chose.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define CLAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quelvaro"
!define CLASES "Software\Classes"
!define DESINSTALADOR "desinstalar.exe"

Name "Quelvaro ${VERSION}"
OutFile "${SALIDA}"
InstallDir "$LOCALAPPDATA\Programs\Quelvaro"
BrandingText "Quelvaro ${VERSION}"

VIProductVersion "${VERSION_WINDOWS}"
VIFileVersion "${VERSION_WINDOWS}"
VIAddVersionKey /LANG=0 "ProductName" "Quelvaro"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Quelvaro ${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 the Quelvaro developers"

!define MUI_ICON "${ICONO}"
!define MUI_UNICON "${ICONO}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\quelvaro.exe"
; The installer's language is remembered for the uninstaller, in the key that goes with it.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${CLAVE_DESINSTALAR}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "IdiomaInstalador"

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString NombrePrograma ${LANG_SPANISH} "Quelvaro"
LangString NombrePrograma ${LANG_ENGLISH} "Quelvaro"
LangString NombreIngles ${LANG_SPANISH} "Interfaz en inglés"
LangString NombreIngles ${LANG_ENGLISH} "English interface"
LangString NombreTipos ${LANG_SPANISH} "Abrir los archivos .bbl y .bblx con Quelvaro"
LangString NombreTipos ${LANG_ENGLISH} "Open .bbl and .bblx files with Quelvaro"
LangString TipoBbl ${LANG_SPANISH} "Biblia de e-Sword 8"
LangString TipoBbl ${LANG_ENGLISH} "e-Sword 8 Bible"
LangString TipoBblx ${LANG_SPANISH} "Biblia de e-Sword 9"
LangString TipoBblx ${LANG_ENGLISH} "e-Sword 9 Bible"

; A file type opens in Quelvaro (as the Bible to compare) through a type of our own. Quelvaro
; becomes the type's default program only where none is set: e-Sword's users may have chosen
; another. It is always offered under "Open with".
!macro RegistrarTipo extension tipo descripcion
  WriteRegStr HKCU "${CLASES}\${tipo}" "" "${descripcion}"
  WriteRegStr HKCU "${CLASES}\${tipo}\DefaultIcon" "" "$INSTDIR\quelvaro.exe,0"
  WriteRegStr HKCU "${CLASES}\${tipo}\shell\open\command" "" '"$INSTDIR\quelvaro.exe" "%1"'
  WriteRegStr HKCU "${CLASES}\${extension}\OpenWithProgids" "${tipo}" ""
  ReadRegStr $0 HKCR "${extension}" ""
  ${If} $0 == ""
    WriteRegStr HKCU "${CLASES}\${extension}" "" "${tipo}"
  ${EndIf}
!macroend

!macro QuitarTipo extension tipo
  ReadRegStr $0 HKCU "${CLASES}\${extension}" ""
  ${If} $0 == "${tipo}"
    DeleteRegValue HKCU "${CLASES}\${extension}" ""
  ${EndIf}
  DeleteRegValue HKCU "${CLASES}\${extension}\OpenWithProgids" "${tipo}"
  DeleteRegKey /ifempty HKCU "${CLASES}\${extension}\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${CLASES}\${extension}"
  DeleteRegKey HKCU "${CLASES}\${tipo}"
!macroend

; The language files the installer lays down are read-only, so that the program saves the
; user's options in the user's own file, which the next install does not replace and the
; uninstaller does not delete. An English quelvaro.ini of an earlier install goes before the
; files are laid down again, and comes back only if this install asks for it.
!macro LiberarIdiomas
  SetFileAttributes "$INSTDIR\english.ini" NORMAL
  ReadRegDWORD $0 HKCU "${CLAVE_DESINSTALAR}" "InterfazIngles"
  ${If} $0 == 1
    SetFileAttributes "$INSTDIR\quelvaro.ini" NORMAL
    Delete "$INSTDIR\quelvaro.ini"
    DeleteRegValue HKCU "${CLAVE_DESINSTALAR}" "InterfazIngles"
  ${EndIf}
!macroend

!macro AvisarCambioTipos
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)' ; SHCNE_ASSOCCHANGED
!macroend

Section "!$(NombrePrograma)" SeccionPrograma
  SectionIn RO
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !insertmacro LiberarIdiomas
  File /r "${CARPETA}/*"
  SetFileAttributes "$INSTDIR\english.ini" READONLY
  WriteUninstaller "$INSTDIR\${DESINSTALADOR}"

  CreateDirectory "$SMPROGRAMS\Quelvaro"
  CreateShortcut "$SMPROGRAMS\Quelvaro\Quelvaro.lnk" "$INSTDIR\quelvaro.exe"
  CreateShortcut "$SMPROGRAMS\Quelvaro\Quelvaro (English).lnk" "$INSTDIR\quelvaro.exe" \
    '--idioma "$INSTDIR\english.ini"'

  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayName" "Quelvaro"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "Publisher" "Quelvaro"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\quelvaro.exe,0"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\${DESINSTALADOR}"'
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\${DESINSTALADOR}" /S'
  WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "EstimatedSize" $0
SectionEnd

; The English file becomes the language file beside the program, which every start reads;
; the uninstaller removes it only when it was put there this way.
Section /o "$(NombreIngles)" SeccionIngles
  CopyFiles /SILENT "$INSTDIR\english.ini" "$INSTDIR\quelvaro.ini"
  SetFileAttributes "$INSTDIR\quelvaro.ini" READONLY
  WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "InterfazIngles" 1
SectionEnd

Section "$(NombreTipos)" SeccionTipos
  !insertmacro RegistrarTipo ".bbl" "Quelvaro.bbl" "$(TipoBbl)"
  !insertmacro RegistrarTipo ".bblx" "Quelvaro.bblx" "$(TipoBblx)"
  !insertmacro AvisarCambioTipos
SectionEnd

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
  ${IfNot} ${Silent}
  ${AndIf} $LANGUAGE == ${LANG_ENGLISH}
    SectionSetFlags ${SeccionIngles} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Quelvaro\Quelvaro.lnk"
  Delete "$SMPROGRAMS\Quelvaro\Quelvaro (English).lnk"
  RMDir "$SMPROGRAMS\Quelvaro"

  !insertmacro QuitarTipo ".bbl" "Quelvaro.bbl"
  !insertmacro QuitarTipo ".bblx" "Quelvaro.bblx"
  !insertmacro AvisarCambioTipos

  !insertmacro LiberarIdiomas
  !include "${BORRAR}"
  Delete "$INSTDIR\${DESINSTALADOR}"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${CLAVE_DESINSTALAR}"
SectionEnd
