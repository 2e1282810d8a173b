; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the planner for Windows: the programs into Program Files, a Start menu shortcut,
; an uninstaller, and "Open with" for XML documents (never the default program of all .xml files).
; Built by scripts/build-windows.sh with VERSION, SOURCE_DIR, OUT_FILE, ICON_FILE and LICENSE_FILE.
; a 64-bit installer for a 64-bit program (it also runs where Wine has no 32-bit part)
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "Orma Гексория ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\Orma Hexoria"
InstallDirRegKey HKLM "Software\Orma Hexoria" "InstallDir"
RequestExecutionLevel admin
!define MUI_ICON "${ICON_FILE}"
!define MUI_UNICON "${ICON_FILE}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\orma-hexoria"
!define PROG_ID "OrmaHexoria.Document"

!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section "Orma Гексория"
  SetRegView 64
  SetOutPath "$INSTDIR"
  File /r "${SOURCE_DIR}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Orma Гексория.lnk" "$INSTDIR\orma-hexoria.exe" "" "$INSTDIR\orma-hexoria.exe" 0
  WriteRegStr HKLM "Software\Orma Hexoria" "InstallDir" "$INSTDIR"
  ; "Open with": the planner is offered for .xml files, the default program stays as it was
  WriteRegStr HKLM "Software\Classes\${PROG_ID}" "" "Документ Orma Гексории"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\orma-hexoria.exe,0"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\orma-hexoria.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\.xml\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr HKLM "Software\Classes\Applications\orma-hexoria.exe\shell\open\command" "" '"$INSTDIR\orma-hexoria.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\Applications\orma-hexoria.exe\SupportedTypes" ".xml" ""
  WriteRegStr HKLM "Software\Classes\Applications\orma-hexoria.exe" "FriendlyAppName" "Orma Гексория"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Orma Гексория"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orma-hexoria.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  Delete "$SMPROGRAMS\Orma Гексория.lnk"
  ; the player's settings live in %APPDATA%\orma-hexoria and stay; the program folder goes
  RMDir /r "$INSTDIR"
  DeleteRegValue HKLM "Software\Classes\.xml\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey HKLM "Software\Classes\${PROG_ID}"
  DeleteRegKey HKLM "Software\Classes\Applications\orma-hexoria.exe"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Orma Hexoria"
SectionEnd
