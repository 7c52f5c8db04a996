#version 300 es
precision highp float;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _DrawUVDistance;  // drawn fraction: the line shows where u <= this

in vec2 v_UV;
in vec4 v_Color;

out vec4 fragColor;

void main() {
    if (v_UV.x > _DrawUVDistance) discard;
    fragColor = texture(_MainTex, v_UV) * v_Color * _Color;
}
